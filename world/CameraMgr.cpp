/*
 * Converts the main camera's viewport corners to world coordinates and draws random points from
 * the stored numbers, which do not follow the camera by themselves.
 */
#include "world/CameraMgr.h"

#include "engine/Random.h"
#include "engine/render/Camera.h"

void CameraMgr主相机管理器::Update更新相机范围() {
  const wl::Camera* main = wl::Camera::main();
  // Without a main camera the last recorded rectangle stays, which is all zeros at first.
  if (!main) return;
  wl::Vec3 lower = main->ViewportToWorldPoint({0, 0, 0});
  wl::Vec3 upper = main->ViewportToWorldPoint({1, 1, 0});
  Xmin = lower.x;
  Ymin = lower.y;
  Xmax = upper.x;
  Ymax = upper.y;
  midX = main->ViewportToWorldPoint({0.5f, 0.5f, 0}).x;
}

wl::Vec3 CameraMgr主相机管理器::Get范围内随机点() const {
  return {wl::Random::Range(Xmin, Xmax), wl::Random::Range(Ymin, Ymax), 0};
}

wl::Vec3 CameraMgr主相机管理器::Get范围外随机点(float 宽度) const {
  // One of the four bands around the rectangle, each spanning the widened rectangle along its side.
  float x0 = Xmin - 宽度, x1 = Xmax + 宽度, y0 = Ymin - 宽度, y1 = Ymax + 宽度;
  // For a rectangle of -10..10 by -5..5 and width 2, case 0 gives x in -12..12 and y in 5..7. The
  // corner areas belong to two bands each, so points fall there more often.
  switch (wl::Random::Range(0, 4)) {
    case 0: return {wl::Random::Range(x0, x1), wl::Random::Range(Ymax, y1), 0};
    case 1: return {wl::Random::Range(x0, x1), wl::Random::Range(y0, Ymin), 0};
    case 2: return {wl::Random::Range(x0, Xmin), wl::Random::Range(y0, y1), 0};
    default: return {wl::Random::Range(Xmax, x1), wl::Random::Range(y0, y1), 0};
  }
}
