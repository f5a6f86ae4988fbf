#include "enemies/RVO/AgentKdTree.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "enemies/RVO/NeighborGather.h"
#include "enemies/RVO/PartitionOrder.h"

namespace RVO {

namespace {
// Below this many agents a threaded build is not worth waking the threads for.
constexpr int kThreadedBuildMin = 4096;
// Deferred subtrees per thread: enough that uneven halves still share out well.
constexpr int kSubtreesPerThread = 4;
// Grid agents relabelled per task of the last run.
constexpr int kLabelsPerTask = 2048;
}  // namespace

void AgentKdTree::build(std::span<const Agent> agents, float gridCell, PartitionThreads* threads) {
  const int count = static_cast<int>(agents.size());
  // Sized, never cleared: what every build overwrites is not zeroed first.
  entries_.resize(agents.size());
  agentLeaf_.resize(agents.size());
  agentSlot_.resize(agents.size());
  states_.resize(agents.size());
  for (int i = 0; i < count; ++i) entries_[i] = {agents[i].position_, i};
  nodeCount_ = 0;
  drift_ = 0.0f;
  grid_.clear();
  if (count == 0) return;
  // A tree over n entries never has more than 2n - 1 nodes.
  if (nodes_.size() < 2 * agents.size()) nodes_.resize(2 * agents.size());
  sides_.resize(agents.size());
  misplaced_.resize(agents.size());
  if (!threads || threads->threads() < 2 || count < kThreadedBuildMin) {
    deferred_.clear();
    NodeRegion nodes{nodes_.data()};
    buildNode(nodes, 0, count, -1, 0);
    nodeCount_ = nodes.count;
    for (int i = 0; i < nodeCount_; ++i) {
      if (nodes_[i].right < 0) noteLeaf(i, nodes_[i]);
    }
    takeStates(0, count, agents);
    grid_.build(entries_, gridCell);
    grid_.relabel(agentSlot_, 0, grid_.size());
    return;
  }
  // The top splits a level at a time, the nodes of a level side by side; below it each subtree
  // only touches its own entries and scratch, and they are built side by side. Then the top is
  // laid out in the serial build's order, leaving each subtree its room, and the subtrees are
  // moved in side by side. Splitting a node depends on its entries alone, so the order in which
  // disjoint nodes split changes nothing.
  top_.clear();
  deferred_.clear();
  // Room for the worst case up front, so a crowd changing shape does not allocate: the top
  // holds at most the whole tree, and deferred subtrees hold more than a leaf each.
  top_.reserve(2 * agents.size());
  deferredOf_.reserve(2 * agents.size());
  deferred_.reserve(agents.size() / (MAX_LEAF_SIZE + 1) + 1);
  subtreeSizes_.reserve(deferred_.capacity());
  subtreePlaces_.reserve(deferred_.capacity());
  topLeft_.clear();
  topLeft_.reserve(2 * agents.size());
  frontier_.reserve(agents.size() / (MAX_LEAF_SIZE + 1) + 1);
  nextFrontier_.reserve(frontier_.capacity());
  gridInput_.assign(entries_.begin(), entries_.end());  // still in list order
  buildTop(count, count / (kSubtreesPerThread * threads->threads()), *threads);
  deferredOf_.assign(top_.size(), -1);
  const int subtrees = static_cast<int>(deferred_.size());
  for (int k = 0; k < subtrees; ++k) deferredOf_[deferred_[k]] = k;
  subtreeSizes_.resize(deferred_.size());
  subtreePlaces_.resize(deferred_.size());
  if (subtreeNodes_.size() < 2 * agents.size()) subtreeNodes_.resize(2 * agents.size());
  // The grid's order within a cell changes no search's outcome (it only answers when no two
  // agents are equally near), so it is laid out from the agents in list order beside the
  // subtrees, first as it takes longest, from the entries as they were before the top split
  // them, and its agents are labelled with their slots at the end. Each subtree's entries are
  // final once it is built, so their slots are taken there.
  // Captures kept to two pointers, which std::function holds without allocating.
  const struct {
    std::span<const Agent> agents;
    float gridCell;
  } input{agents, gridCell};
  const std::function<void(int)> buildSubtree = [this, &input](int k) {
    if (k == 0) {
      grid_.build(gridInput_, input.gridCell);
      return;
    }
    const Node& root = top_[deferred_[k - 1]];
    NodeRegion nodes{subtreeNodes_.data() + 2 * root.begin};
    buildNode(nodes, root.begin, root.end, -1, 0);
    subtreeSizes_[k - 1] = nodes.count;
    takeStates(root.begin, root.end, input.agents);
  };
  threads->run(subtrees + 1, buildSubtree);
  place(0, -1, agents);
  const struct {
    int subtrees;
    long long labels;  // of the grid
    int labelTasks;
  } parts{subtrees, grid_.size(), std::max(1, grid_.size() / kLabelsPerTask)};
  const std::function<void(int)> finish = [this, &parts](int k) {
    if (k < parts.subtrees) {
      moveSubtree(k);
    } else {
      const int part = k - parts.subtrees;
      grid_.relabel(agentSlot_, static_cast<int>(parts.labels * part / parts.labelTasks),
                    static_cast<int>(parts.labels * (part + 1) / parts.labelTasks));
    }
  };
  threads->run(subtrees + parts.labelTasks, finish);
}

void AgentKdTree::noteLeaf(int index, const Node& leaf) {
  for (int k = leaf.begin; k < leaf.end; ++k) agentLeaf_[entries_[k].agent] = index;
}

void AgentKdTree::takeStates(int begin, int end, std::span<const Agent> agents) {
  for (int slot = begin; slot < end; ++slot) {
    const int i = entries_[slot].agent;
    const Agent& a = agents[i];
    agentSlot_[i] = slot;
    states_[slot] = {a.position_, a.velocity_, a.radius_, i};
  }
}

int AgentKdTree::place(int top, int parent, std::span<const Agent> agents) {
  const int index = nodeCount_;
  const int deferred = deferredOf_[top];
  if (deferred >= 0) {
    subtreePlaces_[deferred] = {index, parent};
    nodeCount_ += subtreeSizes_[deferred];
    return index;
  }
  Node& node = nodes_[index];
  node = top_[top];
  node.parent = parent;
  ++nodeCount_;
  if (node.right < 0) {
    noteLeaf(index, node);
    takeStates(node.begin, node.end, agents);
    return index;
  }
  place(topLeft_[top], index, agents);
  const int right = place(node.right, index, agents);
  nodes_[index].right = right;
  return index;
}

void AgentKdTree::moveSubtree(int k) {
  const Node& root = top_[deferred_[k]];
  const Node* const subtree = subtreeNodes_.data() + 2 * root.begin;
  const auto [at, parent] = subtreePlaces_[k];
  for (int i = 0; i < subtreeSizes_[k]; ++i) {
    Node node = subtree[i];
    node.parent = node.parent < 0 ? parent : node.parent + at;
    if (node.right >= 0) {
      node.right += at;
    } else {
      noteLeaf(at + i, node);
    }
    nodes_[at + i] = node;
  }
}

void AgentKdTree::clear() {
  entries_.clear();
  nodeCount_ = 0;
  agentLeaf_.clear();
  agentSlot_.clear();
  states_.clear();
  grid_.clear();
  drift_ = 0.0f;
}

AgentKdTree::Node AgentKdTree::makeNode(int begin, int end, int parent) const {
  Node node{entries_[begin].position.x, entries_[begin].position.x, entries_[begin].position.y,
            entries_[begin].position.y, begin, end, -1, parent};
  for (int i = begin + 1; i < end; ++i) {
    const Vector2 p = entries_[i].position;
    node.minX = std::min(node.minX, p.x);
    node.maxX = std::max(node.maxX, p.x);
    node.minY = std::min(node.minY, p.y);
    node.maxY = std::max(node.maxY, p.y);
  }
  return node;
}

int AgentKdTree::buildNode(NodeRegion& nodes, int begin, int end, int parent, int deferAtMost) {
  const int index = static_cast<int>(nodes.size());
  nodes.push_back(makeNode(begin, end, parent));
  if (end - begin <= MAX_LEAF_SIZE) return index;
  if (end - begin <= deferAtMost) {
    deferred_.push_back(index);
    return index;
  }
  const Node& node = nodes[index];
  const int mid = divide(node);
  // Agents stacked on one spot cannot be split and stay one leaf.
  if (mid == node.begin || mid == node.end) return index;
  const int nodeEnd = node.end;
  buildNode(nodes, begin, mid, index, deferAtMost);
  const int right = buildNode(nodes, mid, nodeEnd, index, deferAtMost);
  nodes[index].right = right;
  return index;
}

// Splits at the middle of the wider side of the box, the sides found first so that neither
// pass branches per entry.
int AgentKdTree::divide(const Node& node) {
  const int count = node.end - node.begin;
  Entry* const entries = entries_.data() + node.begin;
  const bool splitX = node.maxX - node.minX > node.maxY - node.minY;
  const float middleLine = splitX ? 0.5f * (node.minX + node.maxX) : 0.5f * (node.minY + node.maxY);
  unsigned char* const goesLeft = sides_.data() + node.begin;
  int leftCount = 0;
  for (int i = 0; i < count; ++i) {
    goesLeft[i] = (splitX ? entries[i].position.x : entries[i].position.y) < middleLine;
    leftCount += goesLeft[i];
  }
  if (leftCount > 0 && leftCount < count) {
    partitionBySide(entries, count, goesLeft, leftCount, misplaced_.data() + node.begin);
  }
  return node.begin + leftCount;
}

void AgentKdTree::buildTop(int count, int deferAtMost, PartitionThreads& threads) {
  top_.push_back(makeNode(0, count, -1));
  topLeft_.push_back(-1);
  frontier_.assign(1, 0);
  while (!frontier_.empty()) {
    // Each node of the level splits into the two slots kept for its children.
    const int firstChild = static_cast<int>(top_.size());
    top_.resize(top_.size() + 2 * frontier_.size());
    topLeft_.resize(top_.size(), -1);
    const std::function<void(int)> splitOne = [this, firstChild](int k) {
      const int index = frontier_[k];
      const Node node = top_[index];
      const int mid = divide(node);
      if (mid == node.begin || mid == node.end) return;  // one spot: stays a leaf
      top_[firstChild + 2 * k] = makeNode(node.begin, mid, index);
      top_[firstChild + 2 * k + 1] = makeNode(mid, node.end, index);
      topLeft_[index] = firstChild + 2 * k;
    };
    threads.run(static_cast<int>(frontier_.size()), splitOne);
    nextFrontier_.clear();
    for (const int index : frontier_) {
      const int left = topLeft_[index];
      if (left < 0) continue;
      top_[index].right = left + 1;
      for (const int child : {left, left + 1}) {
        const int size = top_[child].end - top_[child].begin;
        if (size <= MAX_LEAF_SIZE) continue;
        if (size <= deferAtMost) {
          deferred_.push_back(child);
        } else {
          nextFrontier_.push_back(child);
        }
      }
    }
    frontier_.swap(nextFrontier_);
  }
}

float AgentKdTree::boxDistSq(const Node& node, Vector2 p) const {
  // At most one side per axis is positive. max(v, 0) is spelt (v + |v|) / 2 because the compiler
  // turns the plain form into branches that mispredict on every other node.
  const float gapX = std::max(node.minX - p.x, p.x - node.maxX);
  const float gapY = std::max(node.minY - p.y, p.y - node.maxY);
  const float dx = 0.5f * (gapX + std::fabs(gapX));
  const float dy = 0.5f * (gapY + std::fabs(gapY));
  return dx * dx + dy * dy;
}

template <class Leaf>
float AgentKdTree::descend(int index, Vector2 p, float rangeSq, Leaf& leaf) const {
  const Node& node = nodes_[index];
  if (node.right < 0) return leaf(node.begin, node.end, rangeSq);
  const int left = index + 1;
  const float distLeft = boxDistSq(nodes_[left], p);
  const float distRight = boxDistSq(nodes_[node.right], p);
  if (distLeft < distRight) {
    if (distLeft < rangeSq) {
      rangeSq = descend(left, p, rangeSq, leaf);
      if (distRight < rangeSq) rangeSq = descend(node.right, p, rangeSq, leaf);
    }
  } else if (distRight < rangeSq) {
    rangeSq = descend(node.right, p, rangeSq, leaf);
    if (distLeft < rangeSq) rangeSq = descend(left, p, rangeSq, leaf);
  }
  return rangeSq;
}

template <class Leaf>
float AgentKdTree::ascend(int leaf, Vector2 p, float rangeSq, Leaf& visit) const {
  rangeSq = visit(nodes_[leaf].begin, nodes_[leaf].end, rangeSq);
  for (int node = leaf; nodes_[node].parent >= 0;) {
    const int parent = nodes_[node].parent;
    const int right = nodes_[parent].right;  // read either way, so picking the sibling needs no branch
    const int sibling = node == parent + 1 ? right : parent + 1;
    if (boxDistSq(nodes_[sibling], p) < rangeSq) rangeSq = descend(sibling, p, rangeSq, visit);
    node = parent;
  }
  return rangeSq;
}

namespace {

// Leaf visitors take the current range and return the shrunk one. They copy their state into
// locals per leaf so stores into the result list cannot force reloads of it. (Templated on the
// entry type only because that type is private to the tree.)
template <class Entry>
struct NeighborCollector {
  const Entry* entries;
  Vector2 position;
  int self;
  AgentNeighbor* out;
  int maxNeighbors;
  int count;

  float operator()(int begin, int end, float range) {
    int n = count;
    for (int i = begin; i < end; ++i) {
      const Entry& e = entries[i];
      const float distSq = absSq(e.position - position);
      if (distSq >= range || e.agent == self) continue;
      // Insertion sort; when full, the farthest kept neighbour makes room.
      int at = n < maxNeighbors ? n++ : maxNeighbors - 1;
      while (at > 0 && out[at - 1].distSq > distSq) {
        out[at] = out[at - 1];
        --at;
      }
      out[at] = {distSq, i};
      if (n == maxNeighbors) range = out[n - 1].distSq;
    }
    count = n;
    return range;
  }
};

// Gathers every agent within a fixed range in visit order. Gives up (and prunes the rest of the
// search) when more turn up than there is room for.
template <class Entry>
struct RangeCollector {
  const Entry* entries;
  Vector2 position;
  int self;
  NeighborGather& found;
  bool overflow = false;

  float operator()(int begin, int end, float range) {
    if (!found.fits(end - begin)) {
      overflow = true;
      return 0.0f;
    }
    int n = found.count;
    for (int i = begin; i < end; ++i) {
      const Entry& e = entries[i];
      const float d = absSq(e.position - position);
      found.distSq[n] = d;
      found.slot[n] = i;
      n += static_cast<int>(d < range) & static_cast<int>(e.agent != self);
    }
    found.count = n;
    return range;
  }
};

// Boxes are those of the build while agents are compared where they are now, so the range it
// hands back for pruning is the best distance plus the drift since the build.
template <class Entry>
struct NearestFinder {
  const Entry* entries;
  std::span<const Agent> agents;
  Vector2 point;
  float drift;
  int best;
  float bestDistSq;

  float operator()(int begin, int end, float) {
    for (int i = begin; i < end; ++i) {
      const int agent = entries[i].agent;
      const float distSq = absSq(agents[agent].position_ - point);
      if (distSq < bestDistSq) {
        bestDistSq = distSq;
        best = agent;
      }
    }
    return sqr(std::sqrt(bestDistSq) + drift);
  }
};

}  // namespace

WULIN_RVO_LANES int AgentKdTree::queryNeighbors(int self, Vector2 position, float rangeSq, AgentNeighbor* out,
                                int maxNeighbors) const {
  if (maxNeighbors <= 0) return 0;
  // A range holding not many more agents than wanted (as the crowd's guessed range does) is
  // cheaper to gather whole and rank. Ranking by distance and then by visit order keeps what the
  // shrinking search below keeps: the tree is walked in the same order, only pruned less. The
  // grid gathers faster still but in its own order, so it only answers when nobody is tied.
  if (maxNeighbors <= NeighborGather::kCapacity / 4) {
    NeighborGather found;
    bool tied = false;
    if (grid_.gather(position, rangeSq, agentSlot_[self], found)) {
      const int count = found.rank(out, maxNeighbors, tied);
      if (!tied) return count;
    }
    found.count = 0;
    RangeCollector<Entry> gather{entries_.data(), position, self, found};
    ascend(agentLeaf_[self], position, rangeSq, gather);
    if (!gather.overflow) return found.rank(out, maxNeighbors, tied);
  }
  NeighborCollector<Entry> collect{entries_.data(), position, self, out, maxNeighbors, 0};
  // Starting in the agent's own leaf finds close neighbours first, so the range has shrunk by the
  // time the farther branches are weighed.
  ascend(agentLeaf_[self], position, rangeSq, collect);
  return collect.count;
}

int AgentKdTree::nearest(Vector2 point, std::span<const Agent> agents, float& distSq) const {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  NearestFinder<Entry> find{entries_.data(), agents, point, drift_, -1, kInfinity};
  if (nodeCount_ > 0) descend(0, point, kInfinity, find);
  distSq = find.bestDistSq;
  return find.best;
}

std::string AgentKdTree::validate() const {
  const int count = static_cast<int>(entries_.size());
  if (count == 0) return nodeCount_ == 0 ? std::string() : "agent tree: nodes without agents";
  if (nodeCount_ == 0 || nodes_[0].begin != 0 || nodes_[0].end != count || nodes_[0].parent != -1)
    return "agent tree: the root does not span every agent";
  std::vector<bool> placed(entries_.size(), false);
  for (const Entry& e : entries_) {
    if (e.agent < 0 || e.agent >= count || placed[e.agent]) return "agent tree: an agent is missing or listed twice";
    placed[e.agent] = true;
  }
  for (int i = 0; i < nodeCount_; ++i) {
    const Node& node = nodes_[i];
    if (node.begin >= node.end) return "agent tree: node " + std::to_string(i) + " is empty";
    for (int k = node.begin; k < node.end; ++k) {
      const Vector2 p = entries_[k].position;
      if (p.x < node.minX || p.x > node.maxX || p.y < node.minY || p.y > node.maxY)
        return "agent tree: node " + std::to_string(i) + " does not contain its agents";
      if (node.right < 0 && agentLeaf_[entries_[k].agent] != i)
        return "agent tree: an agent's leaf is not the leaf holding it";
    }
    if (node.right < 0) continue;
    const int left = i + 1;
    if (left >= node.right || node.right >= nodeCount_)
      return "agent tree: node " + std::to_string(i) + " has children out of place";
    const Node& l = nodes_[left];
    const Node& r = nodes_[node.right];
    if (l.parent != i || r.parent != i || l.begin != node.begin || l.end != r.begin || r.end != node.end)
      return "agent tree: the children of node " + std::to_string(i) + " do not split its range";
  }
  return {};
}

}  // namespace RVO
