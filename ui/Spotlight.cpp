/*
 * Draws the darkness as a flat ring of triangles in screen space, leaving the hole itself undrawn,
 * so what lies under it keeps its full brightness.
 */
#include "ui/Spotlight.h"

#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/UIRect.h"

namespace {
constexpr int kSegments = 72;
}  // namespace

// A ring from the hole's edge out past the screen's corners.
void Spotlight聚光::DrawUI(wl::DrawList& list, float groupAlpha) {
  const wl::Rect local = rectTransform().rect();
  const wl::Vec2 centre = ToScreen(_Center);
  // Screen length of one canvas unit, needed because _Silder is in canvas units and the vertices
  // are not.
  const float scale = (ToScreen({1, 0}) - ToScreen({0, 0})).Magnitude();
  const float inner = _Silder * scale;
  // Adding the centre's offset to the diagonal keeps the corners covered when the hole is off
  // centre.
  const float outer = inner + (wl::Vec2{local.w, local.h}.Magnitude() + (_Center.Magnitude())) * scale * 2;
  const wl::Color tint = EffectiveColor(groupAlpha);
  std::vector<wl::Vertex> v;
  std::vector<int> idx;
  v.reserve(2 * kSegments);
  for (int i = 0; i < kSegments; ++i) {
    const float a = 2 * 3.14159265f * static_cast<float>(i) / kSegments;
    const wl::Vec2 dir{std::cos(a), std::sin(a)};
    v.push_back({centre + dir * inner, {}, tint});
    v.push_back({centre + dir * outer, {}, tint});
  }
  for (int i = 0; i < kSegments; ++i) {
    // The modulo closes the ring: segment 71 joins vertices 142 and 143 to 0 and 1.
    const int a = 2 * i, b = 2 * ((i + 1) % kSegments);
    idx.insert(idx.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
  list.Triangles(nullptr, v, idx);
}
