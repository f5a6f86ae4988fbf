#pragma once
#include "enemies/RVO/Vector2.h"

namespace RVO {

// A half-plane in velocity space: the allowed velocities lie left of `direction` through `point`.
struct Line {
  Vector2 point;
  Vector2 direction;
};

}  // namespace RVO
