#pragma once
// k-d tree over the agents, rebuilt every step in place over one entry array.
#include <limits>
#include <span>
#include <vector>

#include "enemies/RVO/Agent.h"
#include "enemies/RVO/Vector2.h"

namespace RVO {

class AgentKdTree {
 public:
  static constexpr int MAX_LEAF_SIZE = 10;

  void build(std::span<const Agent> agents);
  void clear();

  // Fills `out` (room for `maxNeighbors`) with the nearest agents other than `self` closer than
  // sqrt(rangeSq), sorted by distance; returns how many. Uses the positions of the build.
  int queryNeighbors(int self, Vector2 position, float rangeSq, AgentNeighbor* out, int maxNeighbors) const;

  // Index of the agent nearest to `point` by the agents' current positions, or -1 for an empty
  // tree; `distSq` receives its squared distance. Only agents present at the build are seen.
  int nearest(Vector2 point, std::span<const Agent> agents, float& distSq) const;

 private:
  struct Entry {
    Vector2 position;
    int agent;
  };
  // A node's left child directly follows it; leaves have right == -1.
  struct Node {
    float minX, maxX, minY, maxY;
    int begin, end;
    int right;
  };

  int buildNode(int begin, int end);
  float boxDistSq(const Node& node, Vector2 p) const;
  // Visits the leaves that may hold something closer than sqrt(rangeSq), nearer side first;
  // `leaf` may shrink rangeSq as it finds closer entries.
  template <class Leaf>
  void descend(int node, Vector2 p, float& rangeSq, Leaf& leaf) const;

  std::vector<Entry> entries_;
  std::vector<Node> nodes_;
};

}  // namespace RVO
