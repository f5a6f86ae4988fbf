#include "enemies/RVO/ObstacleGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>

#include "enemies/RVO/Lanes.h"

namespace RVO {

namespace {
constexpr int kMaxCellsPerSide = 256;
// Leaves room for rounding where a point is tested against a cell corner instead of itself.
constexpr float kSlack = 1e-3f;

// An edge and the cells it is weighed for.
struct NearbyEdge {
  Vector2 from;
  Vector2 to;
  int obstacle;
  int column0, column1, row0, row1;
};

// An edge a cell keeps, by its place among the grid's edges.
struct Kept {
  float distSq;  // from the cell's centre
  int edge;
};

std::uint64_t keyAt(const ObstacleNeighbor* list, std::size_t i) {
  std::uint64_t key;
  std::memcpy(&key, list + i, sizeof key);
  return key;
}
void setKey(ObstacleNeighbor* list, std::size_t i, std::uint64_t key) { std::memcpy(list + i, &key, sizeof key); }
static_assert(sizeof(ObstacleNeighbor) == sizeof(std::uint64_t));
}  // namespace

void ObstacleGrid::RowLists::clear() {
  for (auto* v : {&fromX, &fromY, &toX, &toY}) v->clear();
  obstacle.clear();
  starts.clear();
}

void ObstacleGrid::RowLists::add(Vector2 from, Vector2 to, int edge) {
  fromX.push_back(from.x);
  fromY.push_back(from.y);
  toX.push_back(to.x);
  toY.push_back(to.y);
  obstacle.push_back(edge);
}

void ObstacleGrid::clear() {
  for (RowLists& lists : rowLists_) lists.clear();
  columns_ = rows_ = 0;
  rangeSq_ = -1.0f;
  edgeCount_ = 0;
}

void ObstacleGrid::cover(std::span<const int> edges, std::span<const Obstacle> obstacles, float rangeSq,
                         PartitionThreads* threads) {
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
  const float reach = range + cell_ * 0.7071068f + kSlack;

  // Each edge is weighed only for the cells whose centres lie within its box grown by the reach,
  // and a cell more on every side for rounding: a centre outside that is farther than the reach.
  // An edge without a proper box (no length, not a number) is weighed everywhere.
  std::vector<NearbyEdge> nearby(edges.size());
  std::vector<int> rowEdgeStarts(static_cast<std::size_t>(rows_) + 1, 0);
  const auto cellsOver = [&](float from, float to, float origin, int cells, int& first, int& last) {
    const float lowest = std::floor((from - reach - origin) / cell_ - 0.5f) - 1.0f;
    const float highest = std::ceil((to + reach - origin) / cell_ - 0.5f) + 1.0f;
    first = static_cast<int>(std::clamp(lowest, 0.0f, static_cast<float>(cells - 1)));
    last = static_cast<int>(std::clamp(highest, 0.0f, static_cast<float>(cells - 1)));
  };
  for (std::size_t k = 0; k < edges.size(); ++k) {
    NearbyEdge& edge = nearby[k];
    edge.from = obstacles[edges[k]].point_;
    edge.to = obstacles[obstacles[edges[k]].next_].point_;
    edge.obstacle = edges[k];
    const Vector2 boxLow(std::min(edge.from.x, edge.to.x), std::min(edge.from.y, edge.to.y));
    const Vector2 boxHigh(std::max(edge.from.x, edge.to.x), std::max(edge.from.y, edge.to.y));
    if (absSq(edge.to - edge.from) > 0.0f && std::isfinite(absSq(boxHigh - boxLow))) {
      cellsOver(boxLow.x, boxHigh.x, origin_.x, columns_, edge.column0, edge.column1);
      cellsOver(boxLow.y, boxHigh.y, origin_.y, rows_, edge.row0, edge.row1);
    } else {
      edge.column0 = edge.row0 = 0;
      edge.column1 = columns_ - 1;
      edge.row1 = rows_ - 1;
    }
    for (int row = edge.row0; row <= edge.row1; ++row) ++rowEdgeStarts[static_cast<std::size_t>(row) + 1];
  }
  // Each row's edges in edge order.
  for (int row = 0; row < rows_; ++row) rowEdgeStarts[row + 1] += rowEdgeStarts[row];
  std::vector<int> rowEdges(static_cast<std::size_t>(rowEdgeStarts[rows_]));
  {
    std::vector<int> fill(rowEdgeStarts.begin(), rowEdgeStarts.end() - 1);
    for (std::size_t k = 0; k < nearby.size(); ++k) {
      for (int row = nearby[k].row0; row <= nearby[k].row1; ++row) rowEdges[fill[row]++] = static_cast<int>(k);
    }
  }
  if (rowLists_.size() < static_cast<std::size_t>(rows_)) rowLists_.resize(static_cast<std::size_t>(rows_));

  // The rows side by side, each into its own lists: each cell keeps the edges that could be
  // within the range of some point of it outside the edge, nearest to its centre first (in edge
  // order when as near), so an agent anywhere in the cell sorts its edges with few moves. Each
  // list is padded to whole blocks with an empty edge from the origin to itself, which has every
  // point on its line, none outside it.
  const std::function<void(int)> listRow = [&](int row) {
    RowLists& lists = rowLists_[row];
    lists.clear();
    lists.starts.push_back(0);
    std::vector<Kept> kept;
    for (int column = 0; column < columns_; ++column) {
      const Vector2 corner = origin_ + Vector2(column * cell_, row * cell_);
      const Vector2 corners[4] = {corner, corner + Vector2(cell_, 0), corner + Vector2(0, cell_),
                                  corner + Vector2(cell_, cell_)};
      const Vector2 centre = corner + Vector2(cell_ / 2, cell_ / 2);
      kept.clear();
      for (int i = rowEdgeStarts[row]; i < rowEdgeStarts[row + 1]; ++i) {
        const NearbyEdge& edge = nearby[rowEdges[i]];
        if (column < edge.column0 || column > edge.column1) continue;
        const float distSq = distSqPointLineSegment(edge.from, edge.to, centre);
        if (distSq >= sqr(reach)) continue;
        // The whole cell inside the edge (left of it): no point of it can see the edge.
        bool inside = true;
        for (Vector2 c : corners) inside = inside && leftOf(edge.from, edge.to, c) > kSlack;
        if (inside) continue;
        kept.push_back({std::isnan(distSq) ? std::numeric_limits<float>::infinity() : distSq, rowEdges[i]});
      }
      std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
        return a.distSq != b.distSq ? a.distSq < b.distSq : a.edge < b.edge;
      });
      for (const Kept& k : kept) lists.add(nearby[k.edge].from, nearby[k.edge].to, nearby[k.edge].obstacle);
      while (lists.obstacle.size() % kBlock != 0) lists.add(Vector2(), Vector2(), -1);
      lists.starts.push_back(static_cast<int>(lists.obstacle.size()));
    }
  };
  if (threads) {
    threads->run(rows_, listRow);
  } else {
    for (int row = 0; row < rows_; ++row) listRow(row);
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
  const RowLists& lists = rowLists_[static_cast<std::size_t>(row)];
  const int begin = lists.starts[static_cast<std::size_t>(column)];
  const int count = lists.starts[static_cast<std::size_t>(column) + 1] - begin;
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
    const float* const fromX = lists.fromX.data() + chunk;
    const float* const fromY = lists.fromY.data() + chunk;
    const float* const toX = lists.toX.data() + chunk;
    const float* const toY = lists.toY.data() + chunk;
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
    const int* const obstacle = lists.obstacle.data() + chunk;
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
