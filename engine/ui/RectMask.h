#pragma once
// Clips the drawing of its children to this element's screen box, and lets pointers reach them
// only inside it (a scroll view's viewport).
#include "engine/Component.h"

namespace wl {

class RectMask final : public Component {};

}  // namespace wl
