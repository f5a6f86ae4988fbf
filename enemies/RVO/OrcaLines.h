#pragma once
// Building the ORCA half-planes: which velocities keep an agent clear of one neighbour or one
// obstacle edge for a time horizon.
#include <cstddef>
#include <span>
#include <vector>

#include "enemies/RVO/Agent.h"
#include "enemies/RVO/Line.h"
#include "enemies/RVO/Obstacle.h"

namespace RVO {

// Half-plane for `self` against `other`, taking half of the avoidance effort. `selfFirst` tells
// two agents on the very same spot with the same velocity which way each of them steps.
Line agentOrcaLine(const AgentState& self, const AgentState& other, float invTimeHorizon, float invTimeStep,
                   bool selfFirst);

// Appends the half-planes of `self` against its obstacle edges; an edge whose velocity obstacle
// is already excluded by the lines appended before it adds none.
void appendObstacleOrcaLines(const Agent& self, std::span<const ObstacleNeighbor> neighbors,
                             std::span<const Obstacle> obstacles, std::vector<Line>& lines);

}  // namespace RVO
