#include "enemies/RVO/ObstacleGrid.h"

#include <algorithm>
#include <cmath>

namespace RVO {

namespace {
constexpr int kMaxCellsPerSide = 256;
// Leaves room for rounding where a point is tested against a cell corner instead of itself.
constexpr float kSlack = 1e-3f;
}  // namespace

void ObstacleGrid::clear() {
  edges_.clear();
  starts_.clear();
  columns_ = rows_ = 0;
  rangeSq_ = -1.0f;
  edgeCount_ = 0;
}

void ObstacleGrid::cover(std::span<const int> edges, std::span<const Obstacle> obstacles, float rangeSq) {
  if (rangeSq_ >= rangeSq && edgeCount_ == edges.size()) return;
  clear();
  rangeSq_ = rangeSq;
  edgeCount_ = edges.size();
  if (edges.empty()) return;
  const float range = std::sqrt(rangeSq);
  Vector2 low = obstacles[edges[0]].point_;
  Vector2 high = low;
  for (int e : edges) {
    for (Vector2 p : {obstacles[e].point_, obstacles[obstacles[e].next_].point_}) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
  }
  // Beyond the edges' box grown by the range no edge is near, so that is all the grid spans.
  origin_ = low - Vector2(range, range);
  const Vector2 span = high - low + Vector2(2 * range, 2 * range);
  cell_ = std::max({1.0f, span.x / kMaxCellsPerSide, span.y / kMaxCellsPerSide});
  columns_ = std::max(1, static_cast<int>(std::ceil(span.x / cell_)));
  rows_ = std::max(1, static_cast<int>(std::ceil(span.y / cell_)));

  const float halfDiagonal = cell_ * 0.7071068f;
  const float reach = range + halfDiagonal + kSlack;
  starts_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const Vector2 corner = origin_ + Vector2(column * cell_, row * cell_);
      const Vector2 corners[4] = {corner, corner + Vector2(cell_, 0), corner + Vector2(0, cell_),
                                  corner + Vector2(cell_, cell_)};
      const Vector2 centre = corner + Vector2(cell_ / 2, cell_ / 2);
      for (int e : edges) {
        const Vector2 from = obstacles[e].point_;
        const Vector2 to = obstacles[obstacles[e].next_].point_;
        if (distSqPointLineSegment(from, to, centre) >= sqr(reach)) continue;
        // The whole cell inside the edge (left of it): no point of it can see the edge.
        bool inside = true;
        for (Vector2 c : corners) inside = inside && leftOf(from, to, c) > kSlack;
        if (inside) continue;
        edges_.push_back({from, to, e});
      }
      starts_[static_cast<std::size_t>(row) * columns_ + column + 1] = static_cast<int>(edges_.size());
    }
  }
}

bool ObstacleGrid::queryNeighbors(Vector2 position, float rangeSq, std::vector<ObstacleNeighbor>& out,
                                  std::size_t first) const {
  if (rangeSq > rangeSq_ || !std::isfinite(position.x) || !std::isfinite(position.y)) return false;
  if (edgeCount_ == 0) return true;
  const float column = std::floor((position.x - origin_.x) / cell_);
  const float row = std::floor((position.y - origin_.y) / cell_);
  // Off the grid lies farther than the range from every edge.
  if (column < 0 || row < 0 || column >= static_cast<float>(columns_) || row >= static_cast<float>(rows_)) return true;
  const std::size_t c = static_cast<std::size_t>(row) * columns_ + static_cast<std::size_t>(column);
  for (int at = starts_[c], end = starts_[c + 1]; at < end; ++at) {
    const Edge& edge = edges_[at];
    // Polygons run counter-clockwise, so only an agent right of an edge is outside it.
    if (leftOf(edge.from, edge.to, position) >= 0.0f) continue;
    const float distSq = distSqPointLineSegment(edge.from, edge.to, position);
    if (distSq < rangeSq) insertObstacleNeighbor(out, first, {distSq, edge.obstacle});
  }
  return true;
}

}  // namespace RVO
