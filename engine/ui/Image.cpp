/*
 * Turns the element's rectangle and the chosen part of the texture into quads or triangles on the
 * draw list. DrawUI picks the path from the type and the fill amount; bars crop the rectangle and
 * its UVs before using the plain quad, while sliced and radial images build their own vertices.
 * Shapes are computed in local space, and each corner goes through ToScreen last.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/UIRect.h"

namespace wl {
namespace {

// Start angle of a radial fill by origin, counter-clockwise from +x, degrees.
float RadialStart(int origin) {
  // Bottom360 has no case of its own and takes the default, as does any value outside the enum.
  switch (origin) {
    case Image::Right360: return 0;
    case Image::Top360: return 90;
    case Image::Left360: return 180;
    default: return -90;
  }
}

// Point on the border of the square [-1, 1]^2 in a direction.
Vec2 SquareEdge(float degrees) {
  Vec2 d{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
  // Dividing by the larger component pushes the unit vector out to the square: 45 degrees gives
  // (0.71, 0.71), which becomes (1, 1). That component is at least about 0.71, so the division
  // cannot be by zero.
  return d / std::max(std::fabs(d.x), std::fabs(d.y));
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

void Image::SetSprite(const std::string& path) {
  sprite = Resources::Load<Texture>(path);
  // Drops the part set for an earlier texture, which would cut the new one in the wrong place.
  spriteRect = {};
}

void Image::SetSprite(std::shared_ptr<Texture> texture, Rect pixelRect) {
  sprite = std::move(texture);
  spriteRect = pixelRect;
}

void Image::SetNativeSize() {
  if (!sprite) return;
  Rect uv = UvRect();
  // UV size times texture size gives the part's pixels back: a part 64 wide in a texture 256 wide
  // has uv.w 0.25, hence 64.
  rectTransform().SetSize({uv.w * sprite->width(), uv.h * sprite->height()});
}

Rect Image::UvRect() const {
  if (!sprite || spriteRect.w <= 0 || spriteRect.h <= 0) return {0, 0, 1, 1};
  float w = static_cast<float>(sprite->width()), h = static_cast<float>(sprite->height());
  return {spriteRect.x / w, spriteRect.y / h, spriteRect.w / w, spriteRect.h / h};
}

void Image::DrawUI(DrawList& list, float groupAlpha) {
  Color tint = EffectiveColor(groupAlpha);
  if (tint.a <= 0) return;
  Rect local = rectTransform().rect();
  Rect uv = UvRect();
  if (type == Type::Sliced) return DrawSliced(list, local, uv, tint);
  // A full fill takes the plain quad, whatever the fill method.
  if (type == Type::Simple || fillAmount_ >= 1) return DrawSimple(list, local, uv, tint);
  float f = fillAmount_;
  if (f <= 0) return;
  switch (fillMethod) {
    case FillMethod::Horizontal:
      // At width 200 and f = 0.25, a fill from the right starts 150 in and is 50 wide. The UVs
      // move by the same fraction, so the picture is cropped and not squeezed.
      if (fillOrigin == Right) {
        local.x += local.w * (1 - f);
        uv.x += uv.w * (1 - f);
      }
      local.w *= f;
      uv.w *= f;
      return DrawSimple(list, local, uv, tint);
    case FillMethod::Vertical:
      if (fillOrigin == Top) {
        local.y += local.h * (1 - f);
        uv.y += uv.h * (1 - f);
      }
      local.h *= f;
      uv.h *= f;
      return DrawSimple(list, local, uv, tint);
    case FillMethod::Radial360:
      return DrawRadial(list, local, uv, tint);
  }
}

void Image::DrawSimple(DrawList& list, Rect r, Rect uv, Color tint) {
  list.Quad(sprite.get(), uv,
            {ToScreen({r.x, r.y}), ToScreen({r.xMax(), r.y}), ToScreen({r.xMax(), r.yMax()}), ToScreen({r.x, r.yMax()})},
            tint);
}

void Image::DrawSliced(DrawList& list, Rect r, Rect uv, Color tint) {
  float l = border.left, b = border.bottom, rt = border.right, t = border.top;
  if (!sprite || l + b + rt + t <= 0) return DrawSimple(list, r, uv, tint);
  // Borders shrink together when the element is smaller than they are.
  float k = 1;
  // Left and right borders of 30 each in a width of 40 give k = 40 / 60, so each becomes 20 and
  // the middle column has no width. Using the smaller k on both axes keeps the corners'
  // proportions.
  if (l + rt > r.w && l + rt > 0) k = std::min(k, r.w / (l + rt));
  if (b + t > r.h && b + t > 0) k = std::min(k, r.h / (b + t));
  float tw = static_cast<float>(sprite->width()), th = static_cast<float>(sprite->height());
  const float xs[4] = {r.x, r.x + l * k, r.xMax() - rt * k, r.xMax()};
  const float ys[4] = {r.y, r.y + b * k, r.yMax() - t * k, r.yMax()};
  // k is left out of the UVs, so a shrunken corner still shows its whole piece of the picture.
  const float us[4] = {uv.x, uv.x + l / tw, uv.xMax() - rt / tw, uv.xMax()};
  const float vs[4] = {uv.y, uv.y + b / th, uv.yMax() - t / th, uv.yMax()};
  std::vector<Vertex> v;
  v.reserve(16);
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) v.push_back({ToScreen({xs[i], ys[j]}), {us[i], vs[j]}, tint});
  std::vector<int> idx;
  idx.reserve(54);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Vertices lie in rows of four from the bottom, so a + 4 is the point above a.
      int a = j * 4 + i;
      idx.insert(idx.end(), {a, a + 1, a + 5, a, a + 5, a + 4});
    }
  list.Triangles(sprite.get(), v, idx);
}

void Image::DrawRadial(DrawList& list, Rect r, Rect uv, Color tint) {
  float start = RadialStart(fillOrigin);
  float sweep = fillAmount_ * 360 * (fillClockwise ? -1.0f : 1.0f);
  // Boundary directions: the start, the square's corners passed on the way, the end.
  std::vector<float> angles{0};
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    // Distance from the start to the corner in the fill direction; adding 720 keeps fmod's input
    // positive. Clockwise from the top (90), the corner at 45 lies 45 along and the one at 135
    // lies 315 along, so a quarter fill passes only the first.
    float along = std::fmod((corner - start) * (fillClockwise ? -1.0f : 1.0f) + 720.0f, 360.0f);
    if (along > 0 && along < std::fabs(sweep)) angles.push_back(along);
  }
  // Corners were tested in a fixed order, not in fill order. The end angle exceeds every corner
  // kept, so it can follow the sort.
  std::sort(angles.begin(), angles.end());
  angles.push_back(std::fabs(sweep));
  Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
  // n runs from -1 to 1 on both axes, so one point yields both the place in the rectangle and its
  // matching UV.
  auto vertex = [&](Vec2 n) {
    Vec2 local{c.x + n.x * r.w / 2, c.y + n.y * r.h / 2};
    Vec2 t{uv.x + (n.x + 1) / 2 * uv.w, uv.y + (n.y + 1) / 2 * uv.h};
    return Vertex{ToScreen(local), t, tint};
  };
  std::vector<Vertex> v{vertex({0, 0})};
  float dir = fillClockwise ? -1.0f : 1.0f;
  for (float a : angles) v.push_back(vertex(SquareEdge(start + dir * a)));
  std::vector<int> idx;
  // A fan around vertex 0, the centre.
  for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
  list.Triangles(sprite.get(), v, idx);
}

}  // namespace wl
