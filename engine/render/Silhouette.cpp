/*
 * Of looks pictures up in one program-wide cache, which is given MakeShape to build the white
 * copy.
 */
#include "engine/render/Silhouette.h"

#include <memory>

#include "engine/render/TextureCache.h"

namespace wl::Silhouette {
namespace {

std::unique_ptr<Texture> MakeShape(const Texture& picture) {
  Bitmap shape = picture.image();
  // Alpha is the top byte: 0x80332211 becomes 0x80FFFFFF, so a later tint alone decides the
  // colour.
  for (uint32_t& px : shape.pixels) px = (px & 0xFF000000u) | 0x00FFFFFFu;
  auto made = std::make_unique<Texture>(std::move(shape));
  made->pixelsPerUnit = picture.pixelsPerUnit;
  made->pivot = picture.pivot;
  made->smoothScaling = picture.smoothScaling;
  return made;
}

TextureCache<Texture>& Cache() {
  static auto* cache = new TextureCache<Texture>(MakeShape);
  return *cache;
}

}  // namespace

const Texture& Of(const Texture& picture) { return Cache().Of(picture); }

int CachedCount() { return Cache().size(); }

}  // namespace wl::Silhouette
