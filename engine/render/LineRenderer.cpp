/*
 * Keeps a list of points and draws them as one polyline. Points pass through the transform unless
 * they are already in world space, and both culling and drawing use that same conversion, so the
 * box matches the line.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"

namespace wl {

void LineRenderer::SetPositionCount(int count) { points_.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vec3 point) {
  if (index >= 0 && index < positionCount()) points_[index] = point;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? points_[index] : Vec3{};
}

void LineRenderer::SetPositions(std::span<const Vec3> points) { points_.assign(points.begin(), points.end()); }

// The index is not checked here: callers must keep it within positionCount().
Vec3 LineRenderer::WorldPoint(int index) const {
  return useWorldSpace ? points_[index] : transform().TransformPoint(points_[index]);
}

bool LineRenderer::WorldBounds(Rect& bounds) const {
  if (points_.empty()) return false;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (int i = 0; i < positionCount(); ++i) {
    Vec3 p = WorldPoint(i);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // Half the wider end on every side covers the stroke's thickness: widths 0.2 and 0.6 pad by 0.3,
  // so points from x 0 to 4 give a box from -0.3, 4.6 wide.
  const float pad = std::max(startWidth, endWidth) * 0.5f;
  bounds = {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
  return true;
}

void LineRenderer::Draw(DrawList& list, const Camera& camera) {
  if (positionCount() < 2) return;
  const Affine m = camera.WorldToScreenMatrix();
  screen_.clear();
  for (int i = 0; i < positionCount(); ++i) screen_.push_back(m.Point(WorldPoint(i)).xy());
  const float ppu = camera.pixelsPerUnit();
  list.Polyline(screen_, startWidth * ppu, endWidth * ppu, startColor, endColor, loop);
}

}  // namespace wl
