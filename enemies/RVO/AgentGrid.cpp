#include "enemies/RVO/AgentGrid.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "enemies/RVO/Lanes.h"

namespace RVO {

namespace {
// Cells per agent at most; a sparse crowd gets wider cells instead of a huge grid.
constexpr double kCellsPerAgent = 8.0;
constexpr double kMinCells = 64.0;
const Ints4 kLaneIndex = {0, 1, 2, 3};
}  // namespace

void AgentGrid::clear() {
  xs_.clear();
  ys_.clear();
  slots_.clear();
  starts_.clear();
  columns_ = rows_ = 0;
}

void AgentGrid::build(std::span<const AgentEntry> agents, float cell) {
  columns_ = rows_ = 0;
  if (agents.empty() || !(cell > 0.0f) || !std::isfinite(cell)) return;
  Vector2 low = agents[0].position;
  Vector2 high = low;
  bool finite = true;
  for (const AgentEntry& s : agents) {
    finite &= std::isfinite(s.position.x) && std::isfinite(s.position.y);
    low = {std::min(low.x, s.position.x), std::min(low.y, s.position.y)};
    high = {std::max(high.x, s.position.x), std::max(high.y, s.position.y)};
  }
  // An agent off the map (not a number, or out where the box overflows) leaves it to the tree.
  const double extentX = static_cast<double>(high.x) - low.x;
  const double extentY = static_cast<double>(high.y) - low.y;
  if (!finite || !std::isfinite(extentX) || !std::isfinite(extentY)) return;
  // Cells wide enough that columns x rows = (x / c + 1) (y / c + 1) stays within maxCells.
  const double maxCells = kCellsPerAgent * static_cast<double>(agents.size()) + kMinCells;
  const double wide = std::max({static_cast<double>(cell), std::sqrt(3.0 * extentX * extentY / maxCells),
                                3.0 * (extentX + extentY) / maxCells});
  if (!(wide < 1e30)) return;
  cell = static_cast<float>(wide);
  inverseCell_ = 1.0f / cell;
  origin_ = low;
  columns_ = static_cast<int>(extentX / cell) + 1;
  rows_ = static_cast<int>(extentY / cell) + 1;

  const int count = static_cast<int>(agents.size());
  const std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  // Room for the most cells any crowd of this size gets, so a crowd changing shape reuses it.
  starts_.reserve(static_cast<std::size_t>(maxCells) + 2);
  starts_.assign(cells + 1, 0);
  cellOf_.resize(agents.size());
  for (int k = 0; k < count; ++k) {
    const Vector2 p = agents[k].position;
    const int column = std::min(columns_ - 1, static_cast<int>((p.x - origin_.x) * inverseCell_));
    const int row = std::min(rows_ - 1, static_cast<int>((p.y - origin_.y) * inverseCell_));
    cellOf_[k] = row * columns_ + column;
    ++starts_[cellOf_[k] + 1];
  }
  for (std::size_t c = 1; c <= cells; ++c) starts_[c] += starts_[c - 1];
  // Three more at the end, so the last run's block of four reads inside the buffers.
  xs_.resize(agents.size() + 3);
  ys_.resize(agents.size() + 3);
  slots_.resize(agents.size() + 3);
  // Placed through the cell starts, which end up where the next cell starts; shifted back below.
  for (int k = 0; k < count; ++k) {
    const int at = starts_[cellOf_[k]]++;
    xs_[at] = agents[k].position.x;
    ys_[at] = agents[k].position.y;
    slots_[at] = agents[k].agent;
  }
  for (std::size_t c = cells; c > 0; --c) starts_[c] = starts_[c - 1];
  starts_[0] = 0;
}

void AgentGrid::relabel(std::span<const int> labelTo, int begin, int end) {
  for (int i = begin; i < end; ++i) slots_[i] = labelTo[slots_[i]];
}

WULIN_RVO_LANES bool AgentGrid::gather(Vector2 position, float rangeSq, int self, NeighborGather& found) const {
  if (columns_ == 0) return false;
  const float range = std::sqrt(rangeSq);
  const float top = (position.y + range - origin_.y) * inverseCell_;
  const float bottom = (position.y - range - origin_.y) * inverseCell_;
  if (!(top - bottom < static_cast<float>(kMaxRows))) return false;  // NaN included
  const float left = (position.x - range - origin_.x) * inverseCell_;
  const float right = (position.x + range - origin_.x) * inverseCell_;
  if (!(std::isfinite(left) && std::isfinite(right))) return false;
  // Clamped as floats first: a point far off the grid must not overflow the conversion.
  const auto clampTo = [](float v, int last) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(last))); };
  if (right < 0.0f || top < 0.0f || left >= static_cast<float>(columns_) || bottom >= static_cast<float>(rows_))
    return true;
  const int column0 = clampTo(left, columns_ - 1);
  const int column1 = clampTo(right, columns_ - 1);
  const int row0 = clampTo(bottom, rows_ - 1);
  const int row1 = clampTo(top, rows_ - 1);
  // Held in locals: the stores into `found` could otherwise be taken to move the buffers.
  const float* const xs = xs_.data();
  const float* const ys = ys_.data();
  const int* const slotsOf = slots_.data();
  for (int row = row0; row <= row1; ++row) {
    const int begin = starts_[row * columns_ + column0];
    const int end = starts_[row * columns_ + column1 + 1];
    if (!found.fits(end - begin)) return false;
    // Four agents at a time; lanes past the run read the next cells (or the padding) and are
    // masked off like those out of range.
    int n = found.count;
    for (int i = begin; i < end; i += 4) {
      Floats4 x, y;
      Ints4 slots;
      std::memcpy(&x, xs + i, sizeof x);
      std::memcpy(&y, ys + i, sizeof y);
      std::memcpy(&slots, slotsOf + i, sizeof slots);
      const Floats4 dx = x - position.x;
      const Floats4 dy = y - position.y;
      const Floats4 d = dx * dx + dy * dy;
      const Ints4 keep = (d < rangeSq) & (slots != self) & (kLaneIndex < end - i);
      // The kept lanes moved to the front and written as a block; the rest is overwritten next.
      const LaneSelection& kept = kLaneSelections[bits4(keep)];
      const Floats4 keptDistSq = permute4(d, kept.order);
      const Ints4 keptSlots = permute4(slots, kept.order);
      std::memcpy(found.distSq + n, &keptDistSq, sizeof keptDistSq);
      std::memcpy(found.slot + n, &keptSlots, sizeof keptSlots);
      n += kept.count;
    }
    found.count = n;
  }
  return true;
}

}  // namespace RVO
