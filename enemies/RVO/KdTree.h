#pragma once
#include "enemies/RVO/AgentKdTree.h"
#include "enemies/RVO/ObstacleGrid.h"
#include "enemies/RVO/ObstacleKdTree.h"

namespace RVO {

// The simulator's spatial indexes: agents, rebuilt every step, and obstacles, rebuilt when the
// map's obstacles are processed; the grid lists the tree's edges by cell for the agents' range.
struct KdTree {
  AgentKdTree agents;
  ObstacleKdTree obstacles;
  ObstacleGrid obstacleGrid;

  void clear() {
    agents.clear();
    obstacles.clear();
    obstacleGrid.clear();
  }
};

}  // namespace RVO
