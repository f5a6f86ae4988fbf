#pragma once
#include "enemies/RVO/Vector2.h"

namespace RVO {

// One vertex of a counter-clockwise obstacle polygon; its edge runs to vertex `next_`.
// Vertices refer to each other by index because the obstacle tree appends split vertices.
struct Obstacle {
  Vector2 point_;
  Vector2 unitDir_;  // along the edge to the next vertex
  int next_ = -1;
  int prev_ = -1;
  bool isConvex_ = true;
};

}  // namespace RVO
