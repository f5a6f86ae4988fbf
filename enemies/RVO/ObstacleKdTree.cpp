/*
 * Partitions the plane recursively by the lines through obstacle edges and answers range and
 * visibility queries by walking that tree. Each node stores the index of one edge; its left
 * subtree holds the edges on the left of that edge's line, its right subtree the rest. An edge
 * that crosses a splitting line is cut in two, which appends a vertex to the caller's obstacle
 * array and relinks its neighbours. Queries therefore need the array as the build left it, since
 * nodes index into it.
 */
#include "enemies/RVO/ObstacleKdTree.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace RVO {

namespace {

// Compared with raw leftOf values, which are distance times edge length, so the tolerated distance
// shrinks as the splitting edge grows: 0.000001 for an edge of length 10.
constexpr float kEpsilon = 0.00001f;

enum class Side { Left, Right, Both };

// Where edge j lies relative to the line through edge i.
Side sideOf(const Obstacle& i1, const Obstacle& i2, const Obstacle& j1, const Obstacle& j2) {
  const float start = leftOf(i1.point_, i2.point_, j1.point_);
  const float end = leftOf(i1.point_, i2.point_, j2.point_);
  // Tested first, so an edge lying on the line itself counts as left. An edge that merely touches
  // the line, with values 0 and -3, fails here and is right, so polygon neighbours sharing a
  // vertex are not cut.
  if (start >= -kEpsilon && end >= -kEpsilon) return Side::Left;
  if (start <= kEpsilon && end <= kEpsilon) return Side::Right;
  return Side::Both;
}

// Larger side first, so splits compare by their worse half and then by their better one.
std::pair<int, int> balance(int left, int right) { return {std::max(left, right), std::min(left, right)}; }

}  // namespace

void ObstacleKdTree::build(std::vector<Obstacle>& obstacles) {
  nodes_.clear();
  std::vector<int> edges(obstacles.size());
  std::iota(edges.begin(), edges.end(), 0);
  root_ = buildNode(std::move(edges), obstacles);
}

void ObstacleKdTree::clear() {
  nodes_.clear();
  root_ = -1;
}

// Returns the index of the new subtree's root, or -1 for no edges. The splitting edge goes to
// neither half, so each call uses one up and the recursion ends.
int ObstacleKdTree::buildNode(std::vector<int> edges, std::vector<Obstacle>& obstacles) {
  if (edges.empty()) return -1;
  const int count = static_cast<int>(edges.size());

  // Pick the splitting edge that leaves the most even halves; give up on a candidate as soon as
  // it cannot beat the best so far.
  int best = 0;
  // Worse than any real split, as the other edges add at most count - 1 to a side, so the first
  // candidate is accepted.
  int bestLeft = count;
  int bestRight = count;
  for (int i = 0; i < count; ++i) {
    const Obstacle& i1 = obstacles[edges[i]];
    const Obstacle& i2 = obstacles[i1.next_];
    int left = 0;
    int right = 0;
    for (int j = 0; j < count; ++j) {
      if (j == i) continue;
      const Obstacle& j1 = obstacles[edges[j]];
      const Side side = sideOf(i1, i2, j1, obstacles[j1.next_]);
      // A crossing edge counts on both sides, because it will be cut: three left edges and one
      // crossing give 4 and 1.
      left += side != Side::Right;
      right += side != Side::Left;
      // The counts only grow, so a candidate stopped here also fails the test after the loop.
      // Equal splits keep the earlier candidate.
      if (balance(left, right) >= balance(bestLeft, bestRight)) break;
    }
    if (balance(left, right) < balance(bestLeft, bestRight)) {
      best = i;
      bestLeft = left;
      bestRight = right;
    }
  }

  std::vector<int> leftEdges;
  std::vector<int> rightEdges;
  leftEdges.reserve(bestLeft);
  rightEdges.reserve(bestRight);
  const int split = edges[best];
  // Copies: appending a cut vertex below may move the vector.
  const Obstacle i1 = obstacles[split];
  const Obstacle i2 = obstacles[i1.next_];
  for (int j = 0; j < count; ++j) {
    if (j == best) continue;
    const int edge = edges[j];
    const Obstacle j1 = obstacles[edge];
    const Obstacle j2 = obstacles[j1.next_];
    switch (sideOf(i1, i2, j1, j2)) {
      case Side::Left:
        leftEdges.push_back(edge);
        break;
      case Side::Right:
        rightEdges.push_back(edge);
        break;
      case Side::Both: {
        // Cut edge j where it crosses the line of edge i.
        const Vector2 dirI = i2.point_ - i1.point_;
        // The share of the edge before the crossing: a start 2 to the left and an end 6 to the
        // right give 2 / (2 + 6) = 0.25. The divisor is not zero, since the ends lie beyond the
        // tolerance on opposite sides.
        const float t = det(dirI, j1.point_ - i1.point_) / det(dirI, j1.point_ - j2.point_);
        const int cut = static_cast<int>(obstacles.size());
        // The old edge now ends at the cut and the new vertex carries the rest, in the same
        // direction.
        obstacles.push_back({j1.point_ + t * (j2.point_ - j1.point_), j1.unitDir_, j1.next_, edge, true});
        obstacles[j1.next_].prev_ = cut;
        obstacles[edge].next_ = cut;
        const bool startsLeft = leftOf(i1.point_, i2.point_, j1.point_) > 0.0f;
        (startsLeft ? leftEdges : rightEdges).push_back(edge);
        (startsLeft ? rightEdges : leftEdges).push_back(cut);
        break;
      }
    }
  }

  const int index = static_cast<int>(nodes_.size());
  // Added before its children, so the first node is the root. The children are filled in by index
  // because the recursion may move nodes_.
  nodes_.push_back({split, -1, -1});
  const int left = buildNode(std::move(leftEdges), obstacles);
  const int right = buildNode(std::move(rightEdges), obstacles);
  nodes_[index].left = left;
  nodes_[index].right = right;
  return index;
}

std::vector<int> ObstacleKdTree::edges() const {
  std::vector<int> out;
  out.reserve(nodes_.size());
  for (const Node& node : nodes_) out.push_back(node.obstacle);
  std::sort(out.begin(), out.end());
  return out;
}

void ObstacleKdTree::queryNeighbors(Vector2 position, float rangeSq, std::span<const Obstacle> obstacles,
                                    std::vector<ObstacleNeighbor>& out, std::size_t first) const {
  queryNode(root_, position, rangeSq, obstacles, out, first);
}

void ObstacleKdTree::queryNode(int index, Vector2 position, float rangeSq, std::span<const Obstacle> obstacles,
                               std::vector<ObstacleNeighbor>& out, std::size_t first) const {
  if (index < 0) return;
  const Node& node = nodes_[index];
  const Obstacle& o1 = obstacles[node.obstacle];
  const Obstacle& o2 = obstacles[o1.next_];
  const float side = leftOf(o1.point_, o2.point_, position);
  // The agent's own side comes first; a point exactly on the line counts as left.
  queryNode(side >= 0.0f ? node.left : node.right, position, rangeSq, obstacles, out, first);

  // Squared distance to the infinite line: a side value of -12 and an edge of length 4 give 144 /
  // 16 = 9. Everything across the line is at least that far, so at a rangeSq of 9 the far half is
  // skipped.
  const float distSqLine = sqr(side) / absSq(o2.point_ - o1.point_);
  if (distSqLine >= rangeSq) return;
  // Polygons run counter-clockwise, so only an agent right of an edge is outside it.
  if (side < 0.0f) {
    const float distSq = distSqPointLineSegment(o1.point_, o2.point_, position);
    if (distSq < rangeSq) insertObstacleNeighbor(out, first, {distSq, node.obstacle});
  }
  queryNode(side >= 0.0f ? node.right : node.left, position, rangeSq, obstacles, out, first);
}

bool ObstacleKdTree::queryVisibility(Vector2 q1, Vector2 q2, float radius,
                                     std::span<const Obstacle> obstacles) const {
  return visible(root_, q1, q2, radius, obstacles);
}

bool ObstacleKdTree::visible(int index, Vector2 q1, Vector2 q2, float radius,
                             std::span<const Obstacle> obstacles) const {
  if (index < 0) return true;
  const Node& node = nodes_[index];
  const Obstacle& o1 = obstacles[node.obstacle];
  const Obstacle& o2 = obstacles[o1.next_];
  const float q1Side = leftOf(o1.point_, o2.point_, q1);
  const float q2Side = leftOf(o1.point_, o2.point_, q2);
  const float invLengthSq = 1.0f / absSq(o2.point_ - o1.point_);
  const float radiusSq = sqr(radius);
  // Both ends at least `radius` from the splitting line: the far half cannot block the path.
  const bool clearOfLine = sqr(q1Side) * invLengthSq >= radiusSq && sqr(q2Side) * invLengthSq >= radiusSq;

  if (q1Side >= 0.0f && q2Side >= 0.0f) {
    return visible(node.left, q1, q2, radius, obstacles) &&
           (clearOfLine || visible(node.right, q1, q2, radius, obstacles));
  }
  if (q1Side <= 0.0f && q2Side <= 0.0f) {
    return visible(node.right, q1, q2, radius, obstacles) &&
           (clearOfLine || visible(node.left, q1, q2, radius, obstacles));
  }
  if (q1Side >= 0.0f && q2Side <= 0.0f) {
    // Leaving the inside of the edge towards its outside: the edge itself never blocks that way.
    return visible(node.left, q1, q2, radius, obstacles) && visible(node.right, q1, q2, radius, obstacles);
  }
  // Crossing from outside to inside: blocked unless the edge lies wholly to one side of the path,
  // at least `radius` from it.
  const float p1Side = leftOf(q1, q2, o1.point_);
  const float p2Side = leftOf(q1, q2, o2.point_);
  const float invPathSq = 1.0f / absSq(q2 - q1);
  // Here q1 is strictly right and q2 strictly left, so the path has length. With a path of length
  // 2, side values 6 and 8 mean distances 3 and 4, which clears radius 2; -6 and 8 straddle the
  // path and block it.
  return p1Side * p2Side >= 0.0f && sqr(p1Side) * invPathSq > radiusSq && sqr(p2Side) * invPathSq > radiusSq &&
         visible(node.left, q1, q2, radius, obstacles) && visible(node.right, q1, q2, radius, obstacles);
}

// Checks links and indices, not geometry; an empty string means the structure holds.
std::string ObstacleKdTree::validate(std::span<const Obstacle> obstacles) const {
  const int count = static_cast<int>(nodes_.size());
  if (root_ < 0) return count == 0 ? std::string() : "obstacle tree: nodes without a root";
  const int vertices = static_cast<int>(obstacles.size());
  std::vector<bool> reached(nodes_.size(), false);
  std::vector<bool> split(obstacles.size(), false);
  std::vector<int> pending{root_};
  int visited = 0;
  while (!pending.empty()) {
    const int index = pending.back();
    pending.pop_back();
    if (index < 0) continue;
    // Refusing a second visit also ends the walk if the links form a loop.
    if (index >= count || reached[index]) return "obstacle tree: a node is out of range or reached twice";
    reached[index] = true;
    ++visited;
    const Node& node = nodes_[index];
    if (node.obstacle < 0 || node.obstacle >= vertices || split[node.obstacle])
      return "obstacle tree: node " + std::to_string(index) + " splits a missing or repeated edge";
    split[node.obstacle] = true;
    const Obstacle& edge = obstacles[node.obstacle];
    if (edge.next_ < 0 || edge.next_ >= vertices)
      return "obstacle tree: edge " + std::to_string(node.obstacle) + " links to a missing vertex";
    pending.push_back(node.left);
    pending.push_back(node.right);
  }
  return visited == count ? std::string() : "obstacle tree: some nodes cannot be reached from the root";
}

}  // namespace RVO
