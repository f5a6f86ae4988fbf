#include "engine/render/TexelSpans.h"

#include <memory>
#include <unordered_map>

namespace wl {
namespace {

struct Entry {
  std::unique_ptr<TexelSpans> spans;
  uint64_t version;
};

// Never destroyed: textures freed at exit call the release listener.
std::unordered_map<uint64_t, Entry>& Cache() {
  static auto* cache = new std::unordered_map<uint64_t, Entry>;
  static const int listener = Texture::AddReleaseListener([](uint64_t id) { cache->erase(id); });
  (void)listener;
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
    if (r.end == 0) r.first = 0;
    for (int run = r.first; run < r.end;) {
      if (px[run] >> 24 != 255) {
        ++run;
        continue;
      }
      int runEnd = run;
      while (runEnd < r.end && px[runEnd] >> 24 == 255) ++runEnd;
      if (runEnd - run > r.opaqueEnd - r.opaqueFirst) {
        r.opaqueFirst = run;
        r.opaqueEnd = runEnd;
      }
      run = runEnd;
    }
    rows_[static_cast<size_t>(y)] = r;
  }
}

const TexelSpans& TexelSpans::Of(const Texture& picture) {
  Entry& e = Cache()[picture.id()];
  if (!e.spans) {
    e.spans = std::make_unique<TexelSpans>(picture.image());
    e.version = picture.version();
  } else if (e.version != picture.version()) {
    e.spans->Measure(picture.image());
    e.version = picture.version();
  }
  return *e.spans;
}

int TexelSpans::CachedCount() { return static_cast<int>(Cache().size()); }

}  // namespace wl
