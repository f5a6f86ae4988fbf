#include "engine/render/CoverageMask.h"

#include <algorithm>
#include <cmath>

namespace wl {
namespace {
// Far-off or broken coordinates clamp before they become integers.
int ToPixel(float v, int lo, int hi) {
  return static_cast<int>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
}

// Bits x0..x1 (exclusive) of the 64-pixel word holding them.
uint64_t WordBits(int word, int x0, int x1) {
  const int from = std::max(x0 - word * 64, 0), to = std::min(x1 - word * 64, 64);
  const uint64_t high = to == 64 ? ~0ull : (1ull << to) - 1;
  return high & ~((1ull << from) - 1);
}
}  // namespace

void CoverageMask::Reset(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  tilesWide_ = (width_ + kTile - 1) / kTile;
  tilesHigh_ = (height_ + kTile - 1) / kTile;
  words_ = (tilesWide_ + 63) / 64;
  bits_.assign(static_cast<size_t>(words_) * tilesHigh_, 0);
}

CoverageMask::Area CoverageMask::Within(const Area& clip) const {
  return {std::max(clip.x0, 0), std::max(clip.y0, 0), std::min(clip.x1, width_), std::min(clip.y1, height_)};
}

bool CoverageMask::RowCovered(int ty, int tx0, int tx1) const {
  const uint64_t* row = bits_.data() + static_cast<size_t>(ty) * words_;
  for (int w = tx0 / 64; w <= (tx1 - 1) / 64; ++w) {
    const uint64_t want = WordBits(w, tx0, tx1);
    if ((row[w] & want) != want) return false;
  }
  return true;
}

void CoverageMask::CoverRow(int ty, int tx0, int tx1) {
  uint64_t* row = bits_.data() + static_cast<size_t>(ty) * words_;
  for (int w = tx0 / 64; w <= (tx1 - 1) / 64; ++w) row[w] |= WordBits(w, tx0, tx1);
}

bool CoverageMask::Hides(float x0, float y0, float x1, float y1, const Area& clip) const {
  if (!(x0 <= x1 && y0 <= y1)) return false;  // not a box (NaN among them): draw it
  const Area c = Within(clip);
  if (c.x0 >= c.x1 || c.y0 >= c.y1) return true;  // nothing of it can show
  const int ax0 = ToPixel(std::floor(x0) - 1, c.x0, c.x1), ax1 = ToPixel(std::ceil(x1) + 1, c.x0, c.x1);
  const int ay0 = ToPixel(std::floor(y0) - 1, c.y0, c.y1), ay1 = ToPixel(std::ceil(y1) + 1, c.y0, c.y1);
  if (ax0 >= ax1 || ay0 >= ay1) return true;
  for (int ty = ay0 / kTile; ty <= (ay1 - 1) / kTile; ++ty)
    if (!RowCovered(ty, ax0 / kTile, (ax1 - 1) / kTile + 1)) return false;
  return true;
}

void CoverageMask::Cover(Vec2 corner, Vec2 ex, Vec2 ey, float margin, const Area& clip) {
  const float area = std::fabs(Vec2::Cross(ex, ey));
  if (!(area > 1e-6f) || !std::isfinite(area) || !std::isfinite(corner.x) || !std::isfinite(corner.y)) return;
  // A point at s lies s * area / |ey| from the side s = 0, and likewise for t.
  const float ds = margin * ey.Magnitude() / area, dt = margin * ex.Magnitude() / area;
  if (!(2 * ds < 1 && 2 * dt < 1)) return;
  const Vec2 o = corner + ex * ds + ey * dt, a = ex * (1 - 2 * ds), b = ey * (1 - 2 * dt);
  const Vec2 p[4] = {o, o + a, o + a + b, o + b};
  float top = p[0].y, bottom = p[0].y;
  for (const Vec2& q : p) top = std::min(top, q.y), bottom = std::max(bottom, q.y);
  const Area c = Within(clip);
  if (c.x0 >= c.x1 || c.y0 >= c.y1) return;
  // Pixel rows whose centres are inside, then the tile rows all of whose pixels are (the last
  // tiles of the target may be cut short by its edge).
  const int y0 = ToPixel(std::ceil(top - 0.5f), c.y0, c.y1), y1 = ToPixel(std::floor(bottom - 0.5f) + 1, c.y0, c.y1);
  const int ty0 = (y0 + kTile - 1) / kTile, ty1 = y1 == height_ ? tilesHigh_ : y1 / kTile;
  const auto tiles = [&](int x0, int x1, int& tx0, int& tx1) {
    tx0 = (x0 + kTile - 1) / kTile;
    tx1 = x1 == width_ ? tilesWide_ : x1 / kTile;
  };
  if (a.y == 0 && b.x == 0) {  // lined up with the pixels (as most sprites are): one span for every row
    const float left = std::min(p[0].x, p[1].x), right = std::max(p[0].x, p[1].x);
    const int x0 = ToPixel(std::ceil(left - 0.5f), c.x0, c.x1), x1 = ToPixel(std::floor(right - 0.5f) + 1, c.x0, c.x1);
    int tx0, tx1;
    tiles(x0, x1, tx0, tx1);
    for (int ty = ty0; ty < ty1 && tx0 < tx1; ++ty) CoverRow(ty, tx0, tx1);
    return;
  }
  // Otherwise a row's span runs between where its centre line crosses the sides; in a convex
  // shape a tile row's pixel rows all hold what the first and last of them share.
  struct Side {
    float yLow, yHigh, x, dxdy;  // x where the side is at yLow
  };
  Side sides[4];
  int count = 0;
  for (int k = 0; k < 4; ++k) {
    const Vec2 &e0 = p[k], &e1 = p[(k + 1) % 4];
    if (e0.y == e1.y) continue;  // a flat side adds nothing its neighbours do not
    const Vec2& low = e0.y < e1.y ? e0 : e1;
    const Vec2& high = e0.y < e1.y ? e1 : e0;
    sides[count++] = {low.y, high.y, low.x, (high.x - low.x) / (high.y - low.y)};
  }
  const auto span = [&](int y, int& x0, int& x1) {
    const float cy = static_cast<float>(y) + 0.5f;
    float left = 1e30f, right = -1e30f;
    for (int k = 0; k < count; ++k) {
      const Side& side = sides[k];
      if (cy < side.yLow || cy > side.yHigh) continue;
      const float x = side.x + (cy - side.yLow) * side.dxdy;
      left = std::min(left, x), right = std::max(right, x);
    }
    x0 = ToPixel(std::ceil(left - 0.5f), c.x0, c.x1);
    x1 = ToPixel(std::floor(right - 0.5f) + 1, c.x0, c.x1);
  };
  for (int ty = ty0; ty < ty1; ++ty) {
    int a0, a1, b0, b1, tx0, tx1;
    span(ty * kTile, a0, a1);
    span(std::min(ty * kTile + kTile, height_) - 1, b0, b1);
    tiles(std::max(a0, b0), std::min(a1, b1), tx0, tx1);
    if (tx0 < tx1) CoverRow(ty, tx0, tx1);
  }
}

}  // namespace wl
