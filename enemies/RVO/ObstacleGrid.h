#pragma once
// The obstacle edges near each cell of a uniform grid over the map, for the per-agent search of
// nearby edges: the map never moves, so an agent reads the short list of its cell instead of
// walking the obstacle tree. The lists hold every edge that could be within the covered range
// of some point of the cell with that point outside the edge; the search then keeps exactly the
// edges the tree search keeps.
#include <span>
#include <vector>

#include "enemies/RVO/Agent.h"
#include "enemies/RVO/Obstacle.h"
#include "enemies/RVO/Vector2.h"

namespace RVO {

class ObstacleGrid {
 public:
  // Lists the given edges for searches of up to sqrt(rangeSq); keeps the lists when they
  // already cover that range for the same edges.
  void cover(std::span<const int> edges, std::span<const Obstacle> obstacles, float rangeSq);
  void clear();

  // As ObstacleKdTree::queryNeighbors, edges of equal distance in edge order. False (nothing
  // added) when the grid does not cover rangeSq or the position is not a number.
  bool queryNeighbors(Vector2 position, float rangeSq, std::vector<ObstacleNeighbor>& out, std::size_t first) const;

 private:
  // Every cell's list, back to back, one array per coordinate so a search reads whole blocks of
  // edges. Each list is padded to a whole number of blocks with empty edges, which face nobody.
  static constexpr int kBlock = 8;
  std::vector<float> fromX_;
  std::vector<float> fromY_;
  std::vector<float> toX_;
  std::vector<float> toY_;
  std::vector<int> obstacle_;
  std::vector<int> starts_;   // cell c lists entries [starts_[c], starts_[c + 1])
  Vector2 origin_;
  float cell_ = 1.0f;
  int columns_ = 0;
  int rows_ = 0;
  float rangeSq_ = -1.0f;     // covered search range; negative: nothing covered
  std::size_t edgeCount_ = 0;
};

}  // namespace RVO
