#pragma once
// One bit per target pixel (rows from the top): set where something fully opaque, drawn later
// in the frame, overwrites the pixel whatever lay under it. Walking a frame from its last shape
// to its first, a shape all of whose pixels are set can be left out without changing a pixel.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace wl {

class CoverageMask {
 public:
  // Pixels in x0..x1, y0..y1 (exclusive ends).
  struct Area {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };

  // Every pixel uncovered, for a width x height target.
  void Reset(int width, int height);
  Area screen() const { return {0, 0, width_, height_}; }

  // True when every pixel inside `clip` that a shape within the box x0..x1, y0..y1 could
  // reach (a pixel of slack round it for rounding) is covered.
  bool Hides(float x0, float y0, float x1, float y1, const Area& clip) const;
  bool Covered(int x, int y) const { return bits_[static_cast<size_t>(y) * words_ + x / 64] >> (x % 64) & 1; }
  // Covers the pixels inside `clip` whose centres lie at least `margin` pixels inside the
  // parallelogram corner + ex * s + ey * t (s, t in 0..1).
  void Cover(Vec2 corner, Vec2 ex, Vec2 ey, float margin, const Area& clip);

 private:
  Area Within(const Area& clip) const;  // the part of clip on the target
  bool RowCovered(int y, int x0, int x1) const;  // x1 exclusive, x0 < x1
  void CoverRow(int y, int x0, int x1);

  int width_ = 0, height_ = 0, words_ = 0;  // words_: 64-pixel words per row
  std::vector<uint64_t> bits_;
};

}  // namespace wl
