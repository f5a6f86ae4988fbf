#include "engine/render/SpriteRenderer.h"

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
  const auto corner = [&](float x, float y) { return m.Point({x, y}).xy(); };
  const Rect uv{flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f, flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
  const std::array<Vec2, 4> corners{corner(l.x, l.y), corner(l.xMax(), l.y), corner(l.xMax(), l.yMax()),
                                    corner(l.x, l.yMax())};
  if (outlinePixels > 0 && outlineColor.a > 0) {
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

}  // namespace wl
