#pragma once
// Which pixels of the target something fully opaque, drawn later in the frame, overwrites
// whatever lay under them, in tiles of 8 x 8 pixels (rows from the top): a tile counts once one
// shape covers all of it. Walking a frame from its last shape to its first, a shape all of whose
// tiles are covered can be left out without changing a pixel.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace wl {

class CoverageMask {
 public:
  static constexpr int kTile = 8;

  // Pixels in x0..x1, y0..y1 (exclusive ends).
  struct Area {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };

  // Every pixel uncovered, for a width x height target.
  void Reset(int width, int height);

  // True when every pixel inside `clip` that a shape within the box x0..x1, y0..y1 could
  // reach (a pixel of slack round it for rounding) is covered.
  bool Hides(float x0, float y0, float x1, float y1, const Area& clip) const;
  // Covers the tiles inside `clip` all of whose pixel centres lie at least `margin` pixels
  // inside the parallelogram corner + ex * s + ey * t (s, t in 0..1).
  void Cover(Vec2 corner, Vec2 ex, Vec2 ey, float margin, const Area& clip);
  bool Covered(int x, int y) const {
    const int tx = x / kTile;
    return bits_[static_cast<size_t>(y / kTile) * words_ + tx / 64] >> (tx % 64) & 1;
  }

 private:
  Area Within(const Area& clip) const;  // the part of clip on the target
  bool RowCovered(int ty, int tx0, int tx1) const;  // tiles tx0..tx1 (exclusive), tx0 < tx1
  void CoverRow(int ty, int tx0, int tx1);

  int width_ = 0, height_ = 0;
  int tilesWide_ = 0, tilesHigh_ = 0, words_ = 0;  // words_: 64-tile words per tile row
  std::vector<uint64_t> bits_;
};

}  // namespace wl
