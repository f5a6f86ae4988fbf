/*
 * Headless input sampling, which only opens a new input frame.
 */
#include "engine/Backend.h"

#include "engine/input/Input.h"

namespace wl {

void HeadlessBackend::SampleInput() { Input::BeginFrame(); }

}  // namespace wl
