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

// Appends the half-planes of `self` against its agent neighbours (slots into `states`), each
// taking half of the avoidance effort. Two agents on the very same spot with the same velocity
// step opposite ways, told apart by their order in the simulator's list.
void appendAgentOrcaLines(const AgentState& self, std::span<const AgentState> states,
                          std::span<const AgentNeighbor> neighbors, float invTimeHorizon, float invTimeStep,
                          std::vector<Line>& lines);

// Appends the half-planes of `self` against its obstacle edges; an edge whose velocity obstacle
// is already excluded by the lines appended before it adds none.
void appendObstacleOrcaLines(const Agent& self, std::span<const ObstacleNeighbor> neighbors,
                             std::span<const Obstacle> obstacles, std::vector<Line>& lines);

}  // namespace RVO
