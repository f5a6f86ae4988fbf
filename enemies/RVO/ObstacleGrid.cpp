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
      // Nearest to the cell's centre first: an agent anywhere in the cell then sorts its edges
      // with few moves.
      const auto cellBegin = edges_.begin() + starts_[static_cast<std::size_t>(row) * columns_ + column];
      std::stable_sort(cellBegin, edges_.end(), [&](const Edge& a, const Edge& b) {
        return distSqPointLineSegment(a.from, a.to, centre) < distSqPointLineSegment(b.from, b.to, centre);
      });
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
  const int begin = starts_[c];
  const int count = starts_[c + 1] - begin;
  // Every edge of the cell is written and only those facing the agent within range are kept, so
  // the loop does not branch on them.
  const std::size_t base = out.size();
  out.resize(base + static_cast<std::size_t>(count));
  ObstacleNeighbor* const list = out.data();
  std::size_t n = base;
  for (int at = begin; at < begin + count; ++at) {
    const Edge& edge = edges_[at];
    // Polygons run counter-clockwise, so only an agent right of an edge is outside it.
    const bool outside = leftOf(edge.from, edge.to, position) < 0.0f;
    const float distSq = distSqPointLineSegment(edge.from, edge.to, position);
    list[n] = {distSq, edge.obstacle};
    n += static_cast<std::size_t>(outside & (distSq < rangeSq));
  }
  // Nearest first; at equal distance an entry from before this query stays ahead, and this
  // query's edges go in edge order, as the cell lists were before they were sorted.
  for (std::size_t i = base; i < n; ++i) {
    const ObstacleNeighbor found = list[i];
    std::size_t slot = i;
    while (slot > first && (list[slot - 1].distSq > found.distSq ||
                            (slot - 1 >= base && list[slot - 1].distSq == found.distSq &&
                             list[slot - 1].obstacle > found.obstacle))) {
      list[slot] = list[slot - 1];
      --slot;
    }
    list[slot] = found;
  }
  out.resize(n);
  return true;
}

}  // namespace RVO
