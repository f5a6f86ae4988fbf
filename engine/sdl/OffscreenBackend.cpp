/*
 * Captures one image per request, clearing the request before it draws.
 */
#include "engine/sdl/OffscreenBackend.h"

#include "engine/render/Screenshot.h"

namespace wl {

void OffscreenBackend::Render() {
  if (!wanted_) return;
  wanted_ = false;
  image_ = Screenshot::Capture(width_, height_);
}

}  // namespace wl
