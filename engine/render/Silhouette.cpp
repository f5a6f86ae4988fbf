#include "engine/render/Silhouette.h"

#include <memory>
#include <unordered_map>

namespace wl::Silhouette {
namespace {

struct Entry {
  std::unique_ptr<Texture> shape;
  uint64_t version;
};

// Never destroyed: shapes freed at exit would call the release listener into a dead cache.
std::unordered_map<uint64_t, Entry>& Cache() {
  static auto* cache = new std::unordered_map<uint64_t, Entry>;
  static const int listener = Texture::AddReleaseListener([](uint64_t id) {
    auto it = cache->find(id);
    if (it == cache->end()) return;
    std::unique_ptr<Texture> shape = std::move(it->second.shape);  // freed after the erase, not inside it
    cache->erase(it);
  });
  (void)listener;
  return *cache;
}

std::unique_ptr<Texture> MakeShape(const Texture& picture) {
  Bitmap shape = picture.image();
  for (uint32_t& px : shape.pixels) px = (px & 0xFF000000u) | 0x00FFFFFFu;
  auto made = std::make_unique<Texture>(std::move(shape));
  made->pixelsPerUnit = picture.pixelsPerUnit;
  made->pivot = picture.pivot;
  made->smoothScaling = picture.smoothScaling;
  return made;
}

}  // namespace

const Texture& Of(const Texture& picture) {
  Entry& e = Cache()[picture.id()];
  if (!e.shape || e.version != picture.version()) {
    e.shape = MakeShape(picture);
    e.version = picture.version();
  }
  return *e.shape;
}

int CachedCount() { return static_cast<int>(Cache().size()); }

}  // namespace wl::Silhouette
