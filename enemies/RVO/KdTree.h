#pragma once
#include "enemies/RVO/AgentKdTree.h"
#include "enemies/RVO/ObstacleKdTree.h"

namespace RVO {

// The simulator's two spatial indexes: agents, rebuilt every step, and obstacles, rebuilt when
// the map's obstacles are processed.
struct KdTree {
  AgentKdTree agents;
  ObstacleKdTree obstacles;

  void clear() {
    agents.clear();
    obstacles.clear();
  }
};

}  // namespace RVO
