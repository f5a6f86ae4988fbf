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
#include "enemies/RVO/PartitionThreads.h"
#include "enemies/RVO/Vector2.h"

namespace RVO {

class ObstacleGrid {
 public:
  // Lists the given edges for searches of up to sqrt(rangeSq); keeps the lists when they
  // already cover that range for the same edges. With `threads`, rows are listed side by side;
  // the lists are the same.
  void cover(std::span<const int> edges, std::span<const Obstacle> obstacles, float rangeSq,
             PartitionThreads* threads = nullptr);
  void clear();

  // As ObstacleKdTree::queryNeighbors, edges of equal distance in edge order. False (nothing
  // added) when the grid does not cover rangeSq or the position is not a number.
  bool queryNeighbors(Vector2 position, float rangeSq, std::vector<ObstacleNeighbor>& out, std::size_t first) const;

 private:
  // Each row's cell lists back to back, one array per coordinate so a search reads whole blocks
  // of edges. Each list is padded to a whole number of blocks with empty edges, which face nobody.
  // A row is listed by one task, so rows are listed side by side into memory kept from the last
  // time.
  static constexpr int kBlock = 8;
  struct RowLists {
    std::vector<float> fromX;
    std::vector<float> fromY;
    std::vector<float> toX;
    std::vector<float> toY;
    std::vector<int> obstacle;
    std::vector<int> starts;  // the row's cell c lists entries [starts[c], starts[c + 1])
    void clear();
    void add(Vector2 from, Vector2 to, int edge);
  };
  std::vector<RowLists> rowLists_;  // the first rows_ are the grid's
  Vector2 origin_;
  float cell_ = 1.0f;
  int columns_ = 0;
  int rows_ = 0;
  float rangeSq_ = -1.0f;     // covered search range; negative: nothing covered
  std::size_t edgeCount_ = 0;
};

}  // namespace RVO
