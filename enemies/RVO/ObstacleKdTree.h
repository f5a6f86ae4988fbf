#pragma once
// Binary space partition over the obstacle edges, built once the map's obstacles are in.
#include <span>
#include <string>
#include <vector>

#include "enemies/RVO/Agent.h"
#include "enemies/RVO/Obstacle.h"
#include "enemies/RVO/Vector2.h"

namespace RVO {

class ObstacleKdTree {
 public:
  // Edges that straddle a splitting line are cut in two; the new vertices are appended to
  // `obstacles`, so its size can grow.
  void build(std::vector<Obstacle>& obstacles);
  void clear();

  // Appends to `out` every edge closer than sqrt(rangeSq) whose outer side faces `position`,
  // keeping the entries from `first` on sorted by distance.
  void queryNeighbors(Vector2 position, float rangeSq, std::span<const Obstacle> obstacles,
                      std::vector<ObstacleNeighbor>& out, std::size_t first) const;

  // The edges the tree splits by, one per node: every edge it searches.
  std::vector<int> edges() const;

  // True when a disc of `radius` can travel from q1 to q2 without touching an obstacle.
  bool queryVisibility(Vector2 q1, Vector2 q2, float radius, std::span<const Obstacle> obstacles) const;

  // What is wrong with the tree, empty when sound: every node reached once from the root, each
  // splitting a different edge of `obstacles` whose links lead to existing vertices.
  std::string validate(std::span<const Obstacle> obstacles) const;

 private:
  struct Node {
    int obstacle;  // the edge whose line splits this node
    int left;
    int right;
  };

  int buildNode(std::vector<int> edges, std::vector<Obstacle>& obstacles);
  void queryNode(int node, Vector2 position, float rangeSq, std::span<const Obstacle> obstacles,
                 std::vector<ObstacleNeighbor>& out, std::size_t first) const;
  bool visible(int node, Vector2 q1, Vector2 q2, float radius, std::span<const Obstacle> obstacles) const;

  std::vector<Node> nodes_;
  int root_ = -1;
};

}  // namespace RVO
