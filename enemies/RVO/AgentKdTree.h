#pragma once
// k-d tree over the agents, rebuilt every step in place over one entry array.
#include <span>
#include <string>
#include <vector>

#include "enemies/RVO/Agent.h"
#include "enemies/RVO/AgentGrid.h"
#include "enemies/RVO/PartitionThreads.h"
#include "enemies/RVO/Vector2.h"

namespace RVO {

class AgentKdTree {
 public:
  static constexpr int MAX_LEAF_SIZE = 10;

  // `gridCell` > 0 also lays the agents into a grid of that cell size for short-range searches.
  // With `threads`, the lower subtrees are built side by side; the tree is the same.
  void build(std::span<const Agent> agents, float gridCell = 0.0f, PartitionThreads* threads = nullptr);
  void clear();

  // Fills `out` (room for `maxNeighbors`) with the agents other than `self` nearest to
  // `position` and closer than sqrt(rangeSq), sorted by distance; returns how many. Uses the
  // positions of the build; `self` must have been in it, and the search starts at its leaf.
  int queryNeighbors(int self, Vector2 position, float rangeSq, AgentNeighbor* out, int maxNeighbors) const;

  // The agents of the build in tree order, where neighbours lie close together: slot -> state.
  int size() const { return static_cast<int>(states_.size()); }
  std::span<const AgentState> states() const { return states_; }
  int agentAt(int slot) const { return states_[slot].agent; }
  int slotOf(int agent) const { return agentSlot_[agent]; }

  // Index of the agent nearest to `point` by the agents' current positions, or -1 for an empty
  // tree; `distSq` receives its squared distance. Only agents present at the build are seen.
  int nearest(Vector2 point, std::span<const Agent> agents, float& distSq) const;

  // Records that some agent may have moved `distance` further from where the build saw it. The
  // nearest search widens its pruning by the total, so it stays exact between builds.
  void widen(float distance) { drift_ += distance; }

  // What is wrong with the tree, empty when sound: each agent of the build in one leaf, each
  // node's children splitting its range, each box holding its agents' positions.
  std::string validate() const;

 private:
  using Entry = AgentEntry;
  // A node's left child directly follows it; leaves have right == -1, the root parent == -1.
  struct Node {
    float minX, maxX, minY, maxY;
    int begin, end;
    int right;
    int parent;
  };

  // Where a (sub)tree goes while it is built: the subtree over entries [b, e) has at most
  // 2 (e - b) - 1 nodes, so subtrees of disjoint ranges fit side by side in one buffer of 2n.
  struct NodeRegion {
    Node* data;
    int count = 0;
    int size() const { return count; }
    Node& operator[](int i) { return data[i]; }
    void push_back(const Node& node) { data[count++] = node; }
  };

  Node makeNode(int begin, int end, int parent) const;  // a leaf over entries [begin, end)
  // Appends the subtree over entries [begin, end) to `nodes` in preorder, indices counted in
  // `nodes`. A node that would split but holds at most `deferAtMost` entries is left unsplit and
  // listed in deferred_ instead.
  int buildNode(NodeRegion& nodes, int begin, int end, int parent, int deferAtMost);
  // Orders the node's entries into its two halves; returns where the right half starts, the
  // node's begin or end when the agents cannot be divided.
  int divide(const Node& node);
  // The top of a threaded build into top_, down to the nodes of at most `deferAtMost` entries,
  // which go to deferred_; a left child's index is in topLeft_.
  void buildTop(int count, int deferAtMost, PartitionThreads& threads);
  // Lays the top nodes from `top` out in nodes_ in preorder, leaving each deferred node's subtree
  // its room; the top's leaves are finished on the way.
  int place(int top, int parent, std::span<const Agent> agents);
  // Moves deferred subtree k into the room place() left it and finishes its leaves.
  void moveSubtree(int k);
  void noteLeaf(int index, const Node& leaf);  // the leaf's agents -> index
  // The slots' agent states and each agent's slot, for slots [begin, end).
  void takeStates(int begin, int end, std::span<const Agent> agents);
  float boxDistSq(const Node& node, Vector2 p) const;
  // Visits the leaves that may hold something closer than sqrt(rangeSq), nearer side first.
  // `leaf(begin, end, rangeSq)` returns the range shrunk by what it found; so does the search.
  template <class Leaf>
  float descend(int node, Vector2 p, float rangeSq, Leaf& leaf) const;
  // The same search started at `leaf` and climbing to the root.
  template <class Leaf>
  float ascend(int leaf, Vector2 p, float rangeSq, Leaf& visit) const;

  std::vector<Entry> entries_;
  std::vector<Node> nodes_;  // the tree is the first nodeCount_; the vector only grows
  int nodeCount_ = 0;
  std::vector<int> agentLeaf_;  // agent index -> the leaf holding it
  std::vector<int> agentSlot_;  // agent index -> its slot
  std::vector<unsigned char> sides_;  // scratch of a split: 1 for the entries going left
  std::vector<int> misplaced_;        // scratch of a split
  // A threaded build: the top of the tree, the nodes left to split later, their subtrees.
  std::vector<Node> top_;
  std::vector<int> topLeft_;             // top_ index -> its left child's, or -1
  std::vector<int> frontier_;            // the top's nodes to split next
  std::vector<int> nextFrontier_;
  std::vector<int> deferred_;            // top_ index of each deferred node
  std::vector<int> deferredOf_;          // top_ index -> its deferred_ number, or -1
  std::vector<int> subtreeSizes_;        // nodes of each deferred subtree
  struct SubtreePlace {
    int at;      // its root's index in nodes_
    int parent;  // in nodes_
  };
  std::vector<SubtreePlace> subtreePlaces_;
  std::vector<Node> subtreeNodes_;       // the subtree over [b, e) starts at 2 b
  std::vector<AgentState> states_;
  AgentGrid grid_;
  std::vector<AgentEntry> gridInput_;  // a threaded build's agents in list order, for the grid
  float drift_ = 0.0f;
};

}  // namespace RVO
