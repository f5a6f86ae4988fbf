#include "enemies/RVO/ObstacleGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "enemies/RVO/Lanes.h"

namespace RVO {

namespace {
constexpr int kMaxCellsPerSide = 256;
// Leaves room for rounding where a point is tested against a cell corner instead of itself.
constexpr float kSlack = 1e-3f;

std::uint64_t keyAt(const ObstacleNeighbor* list, std::size_t i) {
  std::uint64_t key;
  std::memcpy(&key, list + i, sizeof key);
  return key;
}
void setKey(ObstacleNeighbor* list, std::size_t i, std::uint64_t key) { std::memcpy(list + i, &key, sizeof key); }
static_assert(sizeof(ObstacleNeighbor) == sizeof(std::uint64_t));
}  // namespace

void ObstacleGrid::clear() {
  for (auto* v : {&fromX_, &fromY_, &toX_, &toY_}) v->clear();
  obstacle_.clear();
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
  struct Edge {
    Vector2 from;
    Vector2 to;
    int obstacle;
  };
  std::vector<Edge> near;
  starts_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const Vector2 corner = origin_ + Vector2(column * cell_, row * cell_);
      const Vector2 corners[4] = {corner, corner + Vector2(cell_, 0), corner + Vector2(0, cell_),
                                  corner + Vector2(cell_, cell_)};
      const Vector2 centre = corner + Vector2(cell_ / 2, cell_ / 2);
      near.clear();
      for (int e : edges) {
        const Vector2 from = obstacles[e].point_;
        const Vector2 to = obstacles[obstacles[e].next_].point_;
        if (distSqPointLineSegment(from, to, centre) >= sqr(reach)) continue;
        // The whole cell inside the edge (left of it): no point of it can see the edge.
        bool inside = true;
        for (Vector2 c : corners) inside = inside && leftOf(from, to, c) > kSlack;
        if (inside) continue;
        near.push_back({from, to, e});
      }
      // Nearest to the cell's centre first: an agent anywhere in the cell then sorts its edges
      // with few moves.
      std::stable_sort(near.begin(), near.end(), [&](const Edge& a, const Edge& b) {
        return distSqPointLineSegment(a.from, a.to, centre) < distSqPointLineSegment(b.from, b.to, centre);
      });
      // A padding edge from the origin to itself has every point on its line, none outside it.
      while (near.size() % kBlock != 0) near.push_back({Vector2(), Vector2(), -1});
      for (const Edge& edge : near) {
        fromX_.push_back(edge.from.x);
        fromY_.push_back(edge.from.y);
        toX_.push_back(edge.to.x);
        toY_.push_back(edge.to.y);
        obstacle_.push_back(edge.obstacle);
      }
      starts_[static_cast<std::size_t>(row) * columns_ + column + 1] = static_cast<int>(obstacle_.size());
    }
  }
}

// Also built for AVX2 (see Lanes.h): the distance loop then runs eight edges at a time.
WULIN_RVO_LANES bool ObstacleGrid::queryNeighbors(Vector2 position, float rangeSq,
                                                  std::vector<ObstacleNeighbor>& out, std::size_t first) const {
  if (rangeSq > rangeSq_ || !std::isfinite(position.x) || !std::isfinite(position.y)) return false;
  if (edgeCount_ == 0) return true;
  const float column = std::floor((position.x - origin_.x) / cell_);
  const float row = std::floor((position.y - origin_.y) / cell_);
  // Off the grid lies farther than the range from every edge.
  if (column < 0 || row < 0 || column >= static_cast<float>(columns_) || row >= static_cast<float>(rows_)) return true;
  const std::size_t c = static_cast<std::size_t>(row) * columns_ + static_cast<std::size_t>(column);
  const int begin = starts_[c];
  const int count = starts_[c + 1] - begin;
  const std::size_t base = out.size();
  out.resize(base + static_cast<std::size_t>(count));
  ObstacleNeighbor* const list = out.data();

  // Every edge of the cell, a chunk at a time, without a branch so that it runs a block of edges
  // at once: the distance as distSqPointLineSegment works it out, all three of its cases computed
  // and one picked, or infinity for an edge the agent is inside of or out of range of. Then the
  // edges in range as one sort key each: a distance is never negative, so its bits order as the
  // distance does. The keys are moved as whole 8-byte words, which the processor passes from
  // store to load without a stall.
  constexpr int kChunk = 8 * kBlock;
  alignas(16) float distances[kChunk];
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  std::size_t n = base;
  for (int chunk = begin; chunk < begin + count; chunk += kChunk) {
    const int size = std::min(kChunk, begin + count - chunk);
    const float* const fromX = fromX_.data() + chunk;
    const float* const fromY = fromY_.data() + chunk;
    const float* const toX = toX_.data() + chunk;
    const float* const toY = toY_.data() + chunk;
    for (int k = 0; k < size; ++k) {
      const float ax = fromX[k];
      const float ay = fromY[k];
      const float dx = toX[k] - ax;
      const float dy = toY[k] - ay;
      const float cax = position.x - ax;
      const float cay = position.y - ay;
      const float cbx = position.x - toX[k];
      const float cby = position.y - toY[k];
      const float r = (cax * dx + cay * dy) / (dx * dx + dy * dy);
      const float qx = position.x - (ax + r * dx);
      const float qy = position.y - (ay + r * dy);
      const float distSq = r < 0.0f ? cax * cax + cay * cay : r > 1.0f ? cbx * cbx + cby * cby : qx * qx + qy * qy;
      // Polygons run counter-clockwise, so only an agent right of an edge is outside it:
      // leftOf(from, to, position) < 0, the same sum with both terms negated.
      const bool outside = cax * dy - cay * dx > 0.0f;
      distances[k] = (outside & (distSq < rangeSq)) ? distSq : kInfinity;
    }
    const int* const obstacle = obstacle_.data() + chunk;
    for (int k = 0; k < size; ++k) {
      const std::uint64_t key =
          (std::uint64_t{std::bit_cast<std::uint32_t>(distances[k])} << 32) | static_cast<std::uint32_t>(obstacle[k]);
      setKey(list, n, key);
      n += static_cast<std::size_t>(distances[k] < rangeSq);
    }
  }
  for (std::size_t i = base + 1; i < n; ++i) {
    const std::uint64_t key = keyAt(list, i);
    std::size_t slot = i;
    for (; slot > base && keyAt(list, slot - 1) > key; --slot) setKey(list, slot, keyAt(list, slot - 1));
    setKey(list, slot, key);
  }
  for (std::size_t i = base; i < n; ++i) {
    const std::uint64_t key = keyAt(list, i);
    list[i] = {std::bit_cast<float>(static_cast<std::uint32_t>(key >> 32)), static_cast<int>(key & 0xffffffffu)};
  }
  // Behind the entries from before this query that are as near.
  if (first < base) {
    for (std::size_t i = base; i < n; ++i) {
      const ObstacleNeighbor entry = list[i];
      std::size_t slot = i;
      for (; slot > first && list[slot - 1].distSq > entry.distSq; --slot) list[slot] = list[slot - 1];
      list[slot] = entry;
    }
  }
  out.resize(n);
  return true;
}

}  // namespace RVO
