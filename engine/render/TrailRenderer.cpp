#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"

namespace wl {

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::OnEnable() {
  Renderable::OnEnable();
  Clear();  // a pooled object must not draw a streak from where it was last used
}

void TrailRenderer::LateUpdate() {
  const double now = Time::timeAsDouble();
  while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
  if (!emitting) return;
  const Vec2 here = transform().position().xy();
  if (points_.empty() || Vec2::Distance(points_.back().pos, here) >= minVertexDistance)
    points_.push_back({here, now});
}

bool TrailRenderer::WorldBounds(Rect& bounds) const {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  const auto grow = [&](Vec2 p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  };
  for (const Point& p : points_) grow(p.pos);
  grow(transform().position().xy());
  const float pad = std::max(startWidth, endWidth) * 0.5f;
  bounds = {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
  return true;
}

void TrailRenderer::Draw(DrawList& list, const Camera& camera) {
  if (points_.empty()) return;
  const Affine m = camera.WorldToScreenMatrix();
  // From the object (newest) back to the oldest point, so the start values sit at the object.
  screen_.clear();
  const Vec2 head = transform().position().xy();
  screen_.push_back(m.Point(head).xy());
  for (auto it = points_.rbegin(); it != points_.rend(); ++it)
    if (it->pos != head || screen_.size() > 1) screen_.push_back(m.Point(it->pos).xy());
  const float ppu = camera.pixelsPerUnit();
  list.Polyline(screen_, startWidth * ppu, endWidth * ppu, startColor, endColor);
}

}  // namespace wl
