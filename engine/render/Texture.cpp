/*
 * Builds pictures from raw pixels or encoded bytes, numbers them and tells listeners when one is
 * destroyed. Solid goes through FromPixels, which fills the picture with SetPixels and its size
 * check, while Decode takes the size and pixels from the codec. The id counter and the listener
 * table are shared statics without a lock, so creating and freeing textures must not overlap
 * between threads.
 */
#include "engine/render/Texture.h"

#include <map>

#include "engine/Log.h"
#include "engine/render/ImageCodec.h"

namespace wl {
namespace {
uint64_t NextId() {
  static uint64_t next = 0;
  // The first id is 1, so 0 never names a texture.
  return ++next;
}

// Never freed: textures held by other statics may die after it at exit.
std::map<int, std::function<void(uint64_t)>>& ReleaseListeners() {
  static auto* listeners = new std::map<int, std::function<void(uint64_t)>>;
  return *listeners;
}

// Registered when this file is linked, which any use of Texture forces (the key function
// ~Texture lives here), so Resources::Load<Texture> always finds the PNG loader.
const bool kLoaderRegistered = [] {
  Resources::RegisterLoader<Texture>({".png", ".jpg"}, &Texture::Decode);
  return true;
}();
}  // namespace

Texture::Texture(Bitmap image, std::string path) : image_(std::move(image)), path_(std::move(path)), id_(NextId()) {}

Texture::~Texture() {
  // The pixels still exist here, as members die after this body. A listener must not remove itself
  // during the call: the erase would invalidate the loop's iterator.
  for (auto& [handle, listener] : ReleaseListeners()) listener(id_);
}

int Texture::AddReleaseListener(std::function<void(uint64_t)> listener) {
  static int next = 0;
  ReleaseListeners()[++next] = std::move(listener);
  return next;
}

void Texture::RemoveReleaseListener(int handle) { ReleaseListeners().erase(handle); }

uint32_t Texture::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return 0;
  return image_.pixels[static_cast<size_t>(y) * image_.width + x];
}

bool Texture::SetPixels(const std::vector<uint32_t>& rgba) {
  // Widened before multiplying, so large sides do not overflow int. On a mismatch the old pixels
  // and version stay.
  if (rgba.size() != static_cast<size_t>(image_.width) * image_.height) {
    Log::Error("Texture pixels of the wrong size: " + path_);
    return false;
  }
  image_.pixels = rgba;
  MarkChanged();
  return true;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::vector<uint32_t>& rgba) {
  if (width <= 0 || height <= 0) {
    Log::Error("Texture::FromPixels: bad size");
    return nullptr;
  }
  // The blank bitmap gives SetPixels a size to check against; filling it leaves the new texture at
  // version 1.
  auto t = std::make_shared<Texture>(Bitmap{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)});
  if (!t->SetPixels(rgba)) return nullptr;
  return t;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, uint32_t rgba) {
  return FromPixels(width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, rgba));
}

std::shared_ptr<Texture> Texture::Decode(const std::string& bytes, const std::string& path) {
  Bitmap image;
  std::string error;
  if (!ImageCodec::Get().Decode(bytes, image, error)) {
    Log::Error("Picture cannot be decoded: " + path + " (" + error + ")");
    return nullptr;
  }
  return std::make_shared<Texture>(std::move(image), path);
}

}  // namespace wl
