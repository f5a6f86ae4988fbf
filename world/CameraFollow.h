#pragma once
// Steps the two follow cameras share: starting to follow, the allowed range of the camera centre
// that keeps the view inside a bounding picture, and the smoothed follow step.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace wl {
class Camera;
class SpriteRenderer;
}  // namespace wl

namespace CameraFollow {

struct Range {
  wl::Vec2 minPos;
  wl::Vec2 maxPos;
  wl::Vec3 Clamp(wl::Vec3 goal) const;
};

// From the view (size s, aspect r) and the picture's box; the range always contains 0.
Range FromView(float size, float aspect, wl::Vec2 boxMin, wl::Vec2 boxMax);
// Recomputes min and max only when both the camera and the picture exist.
void Recompute(const wl::Camera* camera, const wl::SpriteRenderer* picture, wl::Vec2& minPos, wl::Vec2& maxPos);
// Puts the camera over the target at z = -10 and returns the camera's offset from it.
wl::Vec3 Begin(wl::Transform& camera, const wl::GameObject& target);
// One frame: toward target + offset (clamped when asked) at `smooth` of the remaining way.
void Step(wl::Transform& camera, wl::Vec3 target, wl::Vec3 offset, bool limited, const Range& range, float smooth);

}  // namespace CameraFollow
