/*
 * Finds, for each row of a picture, the range outside which its texels are fully transparent and
 * its longest fully opaque run; the rasterizer uses them to skip work. Of goes through one shared
 * cache.
 */
#include "engine/render/TexelSpans.h"

#include <memory>

#include "engine/render/TextureCache.h"

namespace wl {
namespace {

TextureCache<TexelSpans>& Cache() {
  static auto* cache = new TextureCache<TexelSpans>(
      [](const Texture& picture) { return std::make_unique<TexelSpans>(picture.image()); });
  return *cache;
}

}  // namespace

void TexelSpans::Measure(const Bitmap& picture) {
  rows_.resize(static_cast<size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    const uint32_t* px = picture.pixels.data() + static_cast<size_t>(y) * picture.width;
    Row r{0, 0, 0, 0};
    int x = 0;
    while (x < picture.width && px[x] >> 24 == 0) ++x;
    r.first = x;
    for (int end = picture.width; end > x; --end)
      if (px[end - 1] >> 24 != 0) {
        r.end = end;
        break;
      }
    // A fully transparent row left first at the width; this makes it the empty range 0..0.
    if (r.end == 0) r.first = 0;
    for (int run = r.first; run < r.end;) {
      if (px[run] >> 24 != 255) {
        ++run;
        continue;
      }
      int runEnd = run;
      while (runEnd < r.end && px[runEnd] >> 24 == 255) ++runEnd;
      // Strictly longer, so the leftmost of equal runs stays: alphas 255 255 0 255 255 give 0..2.
      if (runEnd - run > r.opaqueEnd - r.opaqueFirst) {
        r.opaqueFirst = run;
        r.opaqueEnd = runEnd;
      }
      run = runEnd;
    }
    rows_[static_cast<size_t>(y)] = r;
  }
}

const TexelSpans& TexelSpans::Of(const Texture& picture) { return Cache().Of(picture); }

int TexelSpans::CachedCount() { return Cache().size(); }

}  // namespace wl
