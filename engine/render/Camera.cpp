/*
 * Keeps the enabled cameras in one shared list and converts points between world, screen pixels
 * and viewport fractions. The point conversions all go through WorldToScreenMatrix or its inverse,
 * so a frozen matrix serves every one of them, while pixelRect still reads the current screen size
 * on each call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace wl {
namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> list;
  return list;
}

// Camera placement without scale: cameras zoom by orthographicSize only.
Affine CameraToWorld(const Transform& t) {
  Vec3 p = t.position();
  return Affine::TRS(p, t.rotation(), {1, 1, 1});
}
}  // namespace

void Camera::OnEnable() {
  auto& list = Cameras();
  // Inserting at the lower bound keeps the list sorted by instanceId however often cameras are
  // switched off and on; main() relies on that order when several carry the tag.
  auto at = std::lower_bound(list.begin(), list.end(), this,
                             [](const Camera* a, const Camera* b) { return a->instanceId() < b->instanceId(); });
  list.insert(at, this);
}

void Camera::OnDisable() {
  auto& list = Cameras();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<Camera*>& Camera::allCameras() { return Cameras(); }

Camera* Camera::main() {
  for (Camera* c : Cameras())
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return nullptr;
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {viewport.x * w, viewport.y * h, viewport.w * w, viewport.h * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.h > 0 ? r.w / r.h : 1;
}

float Camera::pixelsPerUnit() const {
  // With a view 1080 pixels high and size 5 this is 1080 / 10 = 108.
  return orthographicSize > 0 ? pixelRect().h / (2 * orthographicSize) : 0;
}

Affine Camera::WorldToScreenMatrix() const {
  if (isFrozen_) return frozen_;
  const Rect r = pixelRect();
  const float ppu = pixelsPerUnit();
  const Vec2 half = viewHalfExtents();
  Affine toScreen;  // view space (centre origin, world units) to pixels
  toScreen.m[0][0] = ppu;
  toScreen.m[1][1] = ppu;
  // Puts the camera's position in the middle of its viewport: half.x * ppu comes to r.w / 2.
  toScreen.t = {r.x + half.x * ppu, r.y + half.y * ppu, 0};
  return toScreen * CameraToWorld(transform()).Inverse();
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToScreenMatrix().Point(world); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return WorldToScreenMatrix().Inverse().Point(screen); }

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  const Rect r = pixelRect();
  return ScreenToWorldPoint({r.x + v.x * r.w, r.y + v.y * r.h, v.z});
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Rect r = pixelRect();
  Vec3 s = WorldToScreenPoint(world);
  return {r.w > 0 ? (s.x - r.x) / r.w : 0, r.h > 0 ? (s.y - r.y) / r.h : 0, s.z};
}

Rect Camera::WorldViewRect() const {
  // The limits start inside out so that the first corner replaces them all.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec3 corner : {Vec3{0, 0}, Vec3{1, 0}, Vec3{1, 1}, Vec3{0, 1}}) {
    Vec3 w = ViewportToWorldPoint(corner);
    x0 = std::min(x0, w.x), y0 = std::min(y0, w.y);
    x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace wl
