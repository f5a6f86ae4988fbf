#pragma once
// A uniform grid over the agents of one step, for gathering the agents within a short range:
// a few contiguous runs of a row each, scanned without a branch per agent.
#include <span>
#include <vector>

#include "enemies/RVO/Agent.h"
#include "enemies/RVO/NeighborGather.h"
#include "enemies/RVO/Vector2.h"

namespace RVO {

class AgentGrid {
 public:
  // Lays the agents out in cells of side `cell` (wider when the crowd would need too many),
  // each labelled with its entry's `agent`; leaves the grid empty for a cell that is not a
  // positive number or agents off the map. The order within a cell is the entries' order.
  void build(std::span<const AgentEntry> agents, float cell);
  // Replaces labels [begin, end) of the layout, counted over all agents, with labelTo[label]:
  // gathers answer with the new labels.
  void relabel(std::span<const int> labelTo, int begin, int end);
  int size() const { return columns_ == 0 ? 0 : static_cast<int>(slots_.size()) - 3; }
  void clear();

  // Adds to `found` every agent other than label `self` closer than sqrt(rangeSq) to `position`,
  // in the grid's order. False (and `found` unspecified) when the grid is empty, the range spans
  // too many rows, or `found` runs out of room.
  bool gather(Vector2 position, float rangeSq, int self, NeighborGather& found) const;

 private:
  static constexpr int kMaxRows = 12;

  // The agents in cell order (by row, then column), each cell's in the order they were given.
  std::vector<float> xs_;
  std::vector<float> ys_;
  std::vector<int> slots_;
  std::vector<int> cellOf_;  // slot -> cell, while building
  std::vector<int> starts_;  // cell c holds [starts_[c], starts_[c + 1])
  Vector2 origin_;
  float inverseCell_ = 0.0f;
  int columns_ = 0;
  int rows_ = 0;
};

}  // namespace RVO
