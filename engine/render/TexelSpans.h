#pragma once
// Where each row of a picture shows: the texels from its first to its last one that is not
// fully clear, and its longest run of fully opaque ones. A rasterizer sampling nearest texels
// leaves the clear ends of a row out and copies the opaque run without blending. Made once per
// picture, rebuilt when its pixels change and freed with it.
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace wl {

class TexelSpans {
 public:
  // Texel columns, exclusive ends; first == end when nothing of the row shows (or is opaque).
  struct Row {
    int first, end;
    int opaqueFirst, opaqueEnd;
  };

  // The cached spans of `picture`. Main thread only, as textures are freed there.
  static const TexelSpans& Of(const Texture& picture);
  // Pictures with cached spans (tests).
  static int CachedCount();

  explicit TexelSpans(const Bitmap& picture) { Measure(picture); }
  // y from the top row.
  const Row& row(int y) const { return rows_[static_cast<size_t>(y)]; }

 private:
  void Measure(const Bitmap& picture);

  std::vector<Row> rows_;
};

}  // namespace wl
