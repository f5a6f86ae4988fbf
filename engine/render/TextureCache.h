#pragma once
// Something worked out from a picture's pixels, kept per picture: made again when its pixels
// change and dropped when the picture is freed. Main thread only, as textures are freed there.
// Make one and never destroy it: textures freed at exit still call its release listener.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace wl {

template <class T>
class TextureCache {
 public:
  using Make = std::unique_ptr<T> (*)(const Texture& picture);

  explicit TextureCache(Make make) : make_(make) {
    Texture::AddReleaseListener([this](uint64_t id) {
      auto it = entries_.find(id);
      if (it == entries_.end()) return;
      // What was made may be a texture, whose own release comes back here: freed after the erase.
      std::unique_ptr<T> made = std::move(it->second.made);
      entries_.erase(it);
    });
  }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  const T& Of(const Texture& picture) {
    Entry& e = entries_[picture.id()];
    if (!e.made || e.version != picture.version()) {
      e.made = make_(picture);
      e.version = picture.version();
    }
    return *e.made;
  }
  int size() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    std::unique_ptr<T> made;
    uint64_t version = 0;
  };
  Make make_;
  std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace wl
