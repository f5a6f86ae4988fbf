#include "enemies/RVO/AgentKdTree.h"

#include <algorithm>

namespace RVO {

void AgentKdTree::build(std::span<const Agent> agents) {
  const int count = static_cast<int>(agents.size());
  entries_.resize(agents.size());
  for (int i = 0; i < count; ++i) entries_[i] = {agents[i].position_, i};
  nodes_.clear();
  if (count == 0) return;
  nodes_.reserve(2 * agents.size());  // a tree over n entries never has more than 2n - 1 nodes
  buildNode(0, count);
}

void AgentKdTree::clear() {
  entries_.clear();
  nodes_.clear();
}

int AgentKdTree::buildNode(int begin, int end) {
  const int index = static_cast<int>(nodes_.size());
  Node node{entries_[begin].position.x, entries_[begin].position.x, entries_[begin].position.y,
            entries_[begin].position.y, begin, end, -1};
  for (int i = begin + 1; i < end; ++i) {
    const Vector2 p = entries_[i].position;
    node.minX = std::min(node.minX, p.x);
    node.maxX = std::max(node.maxX, p.x);
    node.minY = std::min(node.minY, p.y);
    node.maxY = std::max(node.maxY, p.y);
  }
  nodes_.push_back(node);
  if (end - begin <= MAX_LEAF_SIZE) return index;

  // Halve the wider side of the box. Agents stacked on one spot cannot be split and stay one leaf.
  const bool splitX = node.maxX - node.minX > node.maxY - node.minY;
  const float split = splitX ? 0.5f * (node.minX + node.maxX) : 0.5f * (node.minY + node.maxY);
  const auto middle = std::partition(entries_.begin() + begin, entries_.begin() + end, [&](const Entry& e) {
    return (splitX ? e.position.x : e.position.y) < split;
  });
  const int mid = static_cast<int>(middle - entries_.begin());
  if (mid == begin || mid == end) return index;

  buildNode(begin, mid);
  const int right = buildNode(mid, end);
  nodes_[index].right = right;
  return index;
}

float AgentKdTree::boxDistSq(const Node& node, Vector2 p) const {
  return sqr(std::max(0.0f, node.minX - p.x)) + sqr(std::max(0.0f, p.x - node.maxX)) +
         sqr(std::max(0.0f, node.minY - p.y)) + sqr(std::max(0.0f, p.y - node.maxY));
}

template <class Leaf>
void AgentKdTree::descend(int index, Vector2 p, float& rangeSq, Leaf& leaf) const {
  const Node& node = nodes_[index];
  if (node.right < 0) {
    leaf(node.begin, node.end, rangeSq);
    return;
  }
  const int left = index + 1;
  const float distLeft = boxDistSq(nodes_[left], p);
  const float distRight = boxDistSq(nodes_[node.right], p);
  if (distLeft < distRight) {
    if (distLeft < rangeSq) {
      descend(left, p, rangeSq, leaf);
      if (distRight < rangeSq) descend(node.right, p, rangeSq, leaf);
    }
  } else if (distRight < rangeSq) {
    descend(node.right, p, rangeSq, leaf);
    if (distLeft < rangeSq) descend(left, p, rangeSq, leaf);
  }
}

int AgentKdTree::queryNeighbors(int self, Vector2 position, float rangeSq, AgentNeighbor* out,
                                int maxNeighbors) const {
  if (nodes_.empty() || maxNeighbors <= 0) return 0;
  int count = 0;
  auto leaf = [&](int begin, int end, float& range) {
    for (int i = begin; i < end; ++i) {
      const Entry& e = entries_[i];
      const float distSq = absSq(e.position - position);
      if (distSq >= range || e.agent == self) continue;
      // Insertion sort; when full, the farthest kept neighbour makes room.
      int slot = count < maxNeighbors ? count++ : maxNeighbors - 1;
      while (slot > 0 && out[slot - 1].distSq > distSq) {
        out[slot] = out[slot - 1];
        --slot;
      }
      out[slot] = {distSq, e.agent};
      if (count == maxNeighbors) range = out[count - 1].distSq;
    }
  };
  descend(0, position, rangeSq, leaf);
  return count;
}

int AgentKdTree::nearest(Vector2 point, std::span<const Agent> agents, float& distSq) const {
  distSq = std::numeric_limits<float>::infinity();
  if (nodes_.empty()) return -1;
  int best = -1;
  auto leaf = [&](int begin, int end, float& range) {
    for (int i = begin; i < end; ++i) {
      const int agent = entries_[i].agent;
      const float d = absSq(agents[agent].position_ - point);
      if (d < range) {
        range = d;
        best = agent;
      }
    }
  };
  descend(0, point, distSq, leaf);
  return best;
}

}  // namespace RVO
