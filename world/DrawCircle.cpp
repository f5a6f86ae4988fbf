/*
 * Steps an angle round the circle to get its points and uses them in two ways: Start puts a copy
 * of the template on each, and GetRandomPoint takes one as an offset from the given point.
 */
#include "world/DrawCircle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"

void DrawCircle::Start() {
  if (cub.empty() || !wl::Resources::HasTemplate(cub)) {
    wl::Log::Error("DrawCircle: 没有设置要排列的物体 " + cub);
    return;
  }
  for (wl::Vec3 p : Points()) {
    wl::GameObject* copy = wl::Resources::Instantiate(cub);
    if (!copy) return;
    // The parent is set first, so that p then counts from this object's centre.
    copy->transform().SetParent(&transform(), false);
    copy->transform().SetLocalPosition(p);
  }
}

std::vector<wl::Vec3> DrawCircle::Points() const {
  std::vector<wl::Vec3> points;
  const float step = std::max(m_Theta, 0.0001f);  // a zero step would never end
  // With a step of 1 the angles run from 0 to 6, which makes seven points, as 7 is beyond 6.283.
  for (float a = 0; a <= 2 * std::numbers::pi_v<float>; a += step)
    points.push_back({m_Radius * std::cos(a), m_Radius * std::sin(a), 0});
  return points;
}

wl::Vec2 DrawCircle::GetRandomPoint(wl::Vec2 point) {
  const std::vector<wl::Vec3> points = Points();
  if (points.empty()) return point;
  const wl::Vec3 p = points[static_cast<size_t>(random.Range(0, static_cast<int>(points.size())))];
  return {p.x + point.x, p.y + point.y};
}
