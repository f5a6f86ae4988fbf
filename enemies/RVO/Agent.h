#pragma once
// One crowd member and the per-step work done for it: neighbour search, choosing an ORCA
// velocity, moving.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "enemies/RVO/Line.h"
#include "enemies/RVO/Obstacle.h"
#include "enemies/RVO/Vector2.h"

namespace RVO {

struct KdTree;

struct AgentNeighbor {
  float distSq;
  int slot;  // the neighbour's place in the agent tree's order, as of the step that found it
};

// What a neighbour's ORCA line needs of an agent as the step starts. The tree keeps these in its
// own order, where neighbours sit close together in memory.
struct AgentState {
  Vector2 position;
  Vector2 velocity;
  float radius;
  int agent;  // index into the simulator's agent list
};

// An agent as the agent tree's build saw it, in the tree's order.
struct AgentEntry {
  Vector2 position;
  int agent;  // index into the simulator's agent list
};

struct ObstacleNeighbor {
  float distSq;
  int obstacle;  // obstacle vertex index
};

// Adds an edge to the obstacle neighbours found since `first`, keeping them nearest first (an
// edge as near as one already there goes after it).
inline void insertObstacleNeighbor(std::vector<ObstacleNeighbor>& out, std::size_t first, ObstacleNeighbor found) {
  out.push_back(found);
  std::size_t slot = out.size() - 1;
  while (slot > first && out[slot - 1].distSq > found.distSq) {
    out[slot] = out[slot - 1];
    --slot;
  }
  out[slot] = found;
}

// The longest list of each kind one agent has needed.
struct ListNeeds {
  std::uint32_t agentNeighbors = 0;  // while searching: up to the agent's maxNeighbors_
  std::uint32_t obstacleNeighbors = 0;
  std::uint32_t orcaLines = 0;

  bool covers(const ListNeeds& other) const {
    return agentNeighbors >= other.agentNeighbors && obstacleNeighbors >= other.obstacleNeighbors &&
           orcaLines >= other.orcaLines;
  }
  void include(const ListNeeds& other) {
    agentNeighbors = std::max(agentNeighbors, other.agentNeighbors);
    obstacleNeighbors = std::max(obstacleNeighbors, other.obstacleNeighbors);
    orcaLines = std::max(orcaLines, other.orcaLines);
  }
};

// The neighbour and ORCA-line lists of every agent live back to back in these shared buffers,
// so a step touches contiguous memory and allocates nothing once the buffers have grown.
struct StepBuffers {
  std::vector<AgentNeighbor> agentNeighbors;
  std::vector<ObstacleNeighbor> obstacleNeighbors;
  std::vector<Line> orcaLines;
  std::vector<Line> projectedLines;  // scratch for the least-violation fallback

  void clear() {
    agentNeighbors.clear();
    obstacleNeighbors.clear();
    orcaLines.clear();
  }
  // Gives the memory back.
  void release() { *this = {}; }
  // Room for `agents` agents needing at most `most` each.
  void reserve(std::size_t agents, const ListNeeds& most) {
    agentNeighbors.reserve(agents * most.agentNeighbors);
    obstacleNeighbors.reserve(agents * most.obstacleNeighbors);
    orcaLines.reserve(agents * most.orcaLines);
    projectedLines.reserve(most.orcaLines);
  }
};

// A slice of one of the StepBuffers vectors.
struct BufferRange {
  std::uint32_t begin = 0;
  std::uint32_t count = 0;

  template <class T>
  std::span<const T> of(const std::vector<T>& buffer) const {
    return {buffer.data() + begin, count};
  }
};

struct Agent {
  Vector2 position_;
  Vector2 prefVelocity_;
  Vector2 velocity_;
  Vector2 newVelocity_;
  float radius_ = 0.0f;
  float maxSpeed_ = 0.0f;
  float neighborDist_ = 0.0f;
  float timeHorizon_ = 0.0f;
  float timeHorizonObst_ = 0.0f;
  int maxNeighbors_ = 0;
  int id_ = -1;
  bool needDelete_ = false;

  // Squared distance of the farthest agent neighbour kept last step, 0 before the first; seeds
  // the next search.
  float neighborRangeHint_ = 0.0f;
  // This agent's lists from the last step; valid until the next step starts.
  BufferRange agentNeighbors_;
  BufferRange obstacleNeighbors_;
  BufferRange orcaLines_;

  // How far this agent looks for obstacle edges (squared): anything it could reach at full speed
  // within the obstacle horizon.
  float obstacleRangeSq() const { return sqr(timeHorizonObst_ * maxSpeed_ + radius_); }

  // `areaPerNeighbor` is the crowd's area per agent with some room to spare: an agent that has
  // not searched before starts from the range that would hold its neighbours at that density.
  void computeNeighbors(int selfIndex, const KdTree& tree, std::span<const Obstacle> obstacles, float areaPerNeighbor,
                        StepBuffers& buffers);
  // `self` is this agent's entry of `states`, the agent tree's snapshot of the step.
  void computeNewVelocity(const AgentState& self, std::span<const AgentState> states,
                          std::span<const Obstacle> obstacles, float timeStep, StepBuffers& buffers);
  void update(float timeStep) {
    velocity_ = newVelocity_;
    position_ += velocity_ * timeStep;
  }
};

}  // namespace RVO
