#pragma once
// Easing curves: map linear progress 0..1 to eased progress (0 at 0, 1 at 1).
namespace wl {

enum class Ease {
  OutBack,  // overshoots the target by about 10 %, then settles onto it
};

float EaseValue(Ease ease, float t);

}  // namespace wl
