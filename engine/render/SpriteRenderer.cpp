#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <set>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Silhouette.h"
#include "engine/render/Texture.h"

namespace wl {
namespace {
// Bounding box of four transformed corners.
Rect BoxOf(const Affine& m, const Rect& local) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec3 c : {Vec3{local.x, local.y}, Vec3{local.xMax(), local.y}, Vec3{local.xMax(), local.yMax()},
                 Vec3{local.x, local.yMax()}}) {
    Vec3 p = m.Point(c);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

void SpriteRenderer::SetSprite(const std::string& path) {
  sprite = Resources::TryLoad<Texture>(path);
  if (sprite) return;
  static std::set<std::string> reported;  // a missing picture is reported once, not every frame it is asked for
  if (reported.insert(path).second) Log::Error("Picture not found: " + path);
}

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  const Vec2 size = sprite->worldSize();
  return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
}

bool SpriteRenderer::WorldBounds(Rect& bounds) const {
  if (!sprite) return false;
  bounds = BoxOf(transform().localToWorld(), LocalBounds());
  return true;
}

void SpriteRenderer::Draw(DrawList& list, const Camera& camera) {
  if (!sprite || color.a <= 0) return;
  const Affine m = camera.WorldToScreenMatrix() * transform().localToWorld();
  const Rect l = LocalBounds();
  // A point of the box given as 0..1 across it, mirrored when flipped.
  const auto corner = [&](float u, float v) {
    if (flipX) u = 1 - u;
    if (flipY) v = 1 - v;
    return m.Point({l.x + u * l.w, l.y + v * l.h}).xy();
  };
  // With an offset the picture is drawn in up to four pieces: from the offset to the picture's
  // end, then from its start to the offset.
  const float ox = textureOffset.x - std::floor(textureOffset.x);
  const float oy = textureOffset.y - std::floor(textureOffset.y);
  struct Span {
    float from, to, uv;  // box fraction from..to shows the picture from uv on
  };
  const Span xs[2] = {{0, 1 - ox, ox}, {1 - ox, 1, 0}};
  const Span ys[2] = {{0, 1 - oy, oy}, {1 - oy, 1, 0}};
  const bool outlined = outlinePixels > 0 && outlineColor.a > 0;
  for (const Span& x : xs)
    for (const Span& y : ys) {
      if (x.to <= x.from || y.to <= y.from) continue;
      const Rect uv{x.uv, y.uv, x.to - x.from, y.to - y.from};
      const std::array<Vec2, 4> corners{corner(x.from, y.from), corner(x.to, y.from), corner(x.to, y.to),
                                        corner(x.from, y.to)};
      if (outlined) {
        const Texture& shape = Silhouette::Of(*sprite);
        constexpr float kDiagonal = 0.7071f;
        for (Vec2 d : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}, Vec2{kDiagonal, kDiagonal},
                       Vec2{-kDiagonal, kDiagonal}, Vec2{kDiagonal, -kDiagonal}, Vec2{-kDiagonal, -kDiagonal}}) {
          const Vec2 o = d * outlinePixels;
          list.Quad(&shape, uv, {corners[0] + o, corners[1] + o, corners[2] + o, corners[3] + o}, outlineColor);
        }
      }
      list.Quad(sprite.get(), uv, corners, color);
      if (overlay.a > 0) list.Quad(&Silhouette::Of(*sprite), uv, corners, overlay);
    }
}

}  // namespace wl
