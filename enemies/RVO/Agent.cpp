/*
 * Works out one agent's velocity for a step in two passes over shared buffers. The neighbour
 * search appends its finds and records where they lie; the velocity pass reads those slices, turns
 * them into ORCA lines and leaves the result in newVelocity_. The search must therefore run first,
 * on the same buffers, and position and velocity change only in update().
 */
#include "enemies/RVO/Agent.h"

#include <numbers>

#include "enemies/RVO/KdTree.h"
#include "enemies/RVO/LinearProgram.h"
#include "enemies/RVO/OrcaLines.h"

namespace RVO {

void Agent::computeNeighbors(int selfIndex, const KdTree& tree, std::span<const Obstacle> obstacles,
                             float areaPerNeighbor, StepBuffers& buffers) {
  const auto obstacleBegin = buffers.obstacleNeighbors.size();
  const float obstacleRangeSq = this->obstacleRangeSq();
  // The obstacle tree is searched only when the grid query returns false.
  if (!tree.obstacleGrid.queryNeighbors(position_, obstacleRangeSq, buffers.obstacleNeighbors, obstacleBegin)) {
    tree.obstacles.queryNeighbors(position_, obstacleRangeSq, obstacles, buffers.obstacleNeighbors, obstacleBegin);
  }
  // Offsets are kept rather than pointers, because later appends may move the vectors' memory.
  obstacleNeighbors_ = {static_cast<std::uint32_t>(obstacleBegin),
                        static_cast<std::uint32_t>(buffers.obstacleNeighbors.size() - obstacleBegin)};

  const auto agentBegin = buffers.agentNeighbors.size();
  int found = 0;
  if (maxNeighbors_ > 0) {
    buffers.agentNeighbors.resize(agentBegin + static_cast<std::size_t>(maxNeighbors_));
    AgentNeighbor* out = &buffers.agentNeighbors[agentBegin];
    // The nearest-k search is exact from any starting range that still holds maxNeighbors agents.
    // Last step's range, a little widened, nearly always does and prunes far more than the full
    // neighbour distance; when it comes up short, twice the distance, then the full range. An
    // agent that has not searched before guesses from the crowd's density instead.
    const float fullRangeSq = sqr(neighborDist_);
    // Without a hint the guess solves pi * r * r = area * (k + 1): an area of 1 and 10 neighbours
    // give about 3.5. A hint of 4 tries 4.4, then 17.6.
    const float firstGuessSq = neighborRangeHint_ > 0.0f
                                   ? neighborRangeHint_ * 1.1f
                                   : areaPerNeighbor * static_cast<float>(maxNeighbors_ + 1) * std::numbers::inv_pi_v<float>;
    for (float guessSq = firstGuessSq; guessSq > 0.0f && guessSq < fullRangeSq && found < maxNeighbors_;
         guessSq *= 4.0f) {
      found = tree.agents.queryNeighbors(selfIndex, position_, guessSq, out, maxNeighbors_);
    }
    if (found < maxNeighbors_) {
      found = tree.agents.queryNeighbors(selfIndex, position_, fullRangeSq, out, maxNeighbors_);
    }
    // After a short count the full range is stored; widened by 1.1 it skips the guessing loop next
    // time and goes straight to the full search.
    neighborRangeHint_ = found == maxNeighbors_ ? out[found - 1].distSq : fullRangeSq;
    buffers.agentNeighbors.resize(agentBegin + static_cast<std::size_t>(found));
  }
  agentNeighbors_ = {static_cast<std::uint32_t>(agentBegin), static_cast<std::uint32_t>(found)};
}

void Agent::computeNewVelocity(const AgentState& self, std::span<const AgentState> states,
                               std::span<const Obstacle> obstacles, float timeStep, StepBuffers& buffers) {
  std::vector<Line>& lines = buffers.orcaLines;
  const auto begin = lines.size();
  // Obstacle lines must be appended first: numObstLines tells the fallback how many of the leading
  // lines are theirs.
  appendObstacleOrcaLines(*this, obstacleNeighbors_.of(buffers.obstacleNeighbors), obstacles, lines);
  const std::size_t numObstLines = lines.size() - begin;

  const float invTimeHorizon = 1.0f / timeHorizon_;
  const float invTimeStep = 1.0f / timeStep;
  appendAgentOrcaLines(self, states, agentNeighbors_.of(buffers.agentNeighbors), invTimeHorizon, invTimeStep, lines);
  orcaLines_ = {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(lines.size() - begin)};

  const std::span<const Line> own = orcaLines_.of(lines);
  const std::size_t failed = optimizeInDisc(own, maxSpeed_, prefVelocity_, false, newVelocity_);
  // A result below the line count is the index of the line that could not be met; the fallback
  // takes over from there.
  if (failed < own.size()) {
    minimizeMaxViolation(own, numObstLines, failed, maxSpeed_, newVelocity_, buffers.projectedLines);
  }
}

}  // namespace RVO
