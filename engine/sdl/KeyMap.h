#pragma once
// SDL scancodes (physical key positions, so WASD stays put on any layout) to engine keys, and
// SDL game-controller buttons to pad buttons.
#include <optional>

#include "engine/input/Input.h"

namespace wl {

std::optional<Key> KeyFromScancode(int scancode);
std::optional<PadButton> PadButtonFromSdl(int button);

}  // namespace wl
