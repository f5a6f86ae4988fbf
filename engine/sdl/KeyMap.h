#pragma once
// SDL scancodes (physical key positions, so WASD stays put on any layout) to engine keys.
#include <optional>

#include "engine/input/Input.h"

namespace wl {

std::optional<Key> KeyFromScancode(int scancode);

}  // namespace wl
