#pragma once
// A picture in memory: RGBA8 pixels, top row first. Loaded from PNG files by resource path
// (Resources::Load<Texture>("美术资源/...")), also without a display; each renderer makes its
// own GPU copy on first use.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/render/Bitmap.h"

namespace wl {

class Texture : public Asset {
 public:
  // Pictures are drawn at twice the density of the screen design: 200 pixels per world unit.
  static constexpr float kDefaultPixelsPerUnit = 200;

  // Pixels as bytes R, G, B, A per pixel, width * height of them, top row first.
  static std::shared_ptr<Texture> FromPixels(int width, int height, const std::vector<uint32_t>& rgba);
  // A width x height picture of one colour (tests, placeholders).
  static std::shared_ptr<Texture> Solid(int width, int height, uint32_t rgba);
  // Decodes PNG (or any format the platform's codec reads) bytes; none and an error line on failure.
  static std::shared_ptr<Texture> Decode(const std::string& bytes, const std::string& path);

  ~Texture() override;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return image_.width; }
  int height() const { return image_.height; }
  float pixelsPerUnit = kDefaultPixelsPerUnit;
  // Anchor of the picture in 0..1 of its size, from the bottom-left.
  Vec2 pivot{0.5f, 0.5f};
  // Blend neighbouring texels when drawn scaled offscreen (glyphs: thin strokes would vanish
  // with nearest texels); pictures keep nearest texels, which are cheaper and crisp.
  bool smoothScaling = false;
  // Size in world units at scale 1.
  Vec2 worldSize() const { return {width() / pixelsPerUnit, height() / pixelsPerUnit}; }
  const std::string& path() const { return path_; }

  // Reads one pixel (x from the left, y from the top) as bytes R, G, B, A.
  uint32_t PixelAt(int x, int y) const;
  // Replaces every pixel (same layout as FromPixels, same size); renderers pick the change up.
  bool SetPixels(const std::vector<uint32_t>& rgba);

  // Unique for the life of the process, so renderer caches never confuse a new texture with a freed one.
  uint64_t id() const { return id_; }
  // Bumped when the pixels change (glyph atlases grow), so renderers refresh their copies.
  uint64_t version() const { return version_; }

  // Renderers drop their copies of a texture when it is freed.
  static int AddReleaseListener(std::function<void(uint64_t id)> listener);
  static void RemoveReleaseListener(int handle);

  // Engine internals: the pixels; who edits them in place (glyph atlases) calls MarkChanged.
  const Bitmap& image() const { return image_; }
  Bitmap& EditImage() { return image_; }
  void MarkChanged() { ++version_; }
  explicit Texture(Bitmap image, std::string path = {});

 private:
  Bitmap image_;
  std::string path_;
  uint64_t id_;
  uint64_t version_ = 0;
};

}  // namespace wl
