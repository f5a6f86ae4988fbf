/*
 * Follow maths without any state of its own: the callers keep the offset and the limits and pass
 * them in. Begin yields the offset that Step later adds to the target, and Recompute yields the
 * limits that Step can clamp its goal to.
 */
#include "world/CameraFollow.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace CameraFollow {

wl::Vec3 Range::Clamp(wl::Vec3 goal) const {
  return {std::clamp(goal.x, minPos.x, maxPos.x), std::clamp(goal.y, minPos.y, maxPos.y), goal.z};
}

Range FromView(float size, float aspect, wl::Vec2 boxMin, wl::Vec2 boxMax) {
  // Half the view comes off each side of the box: size 5 at aspect 2 in a box from -20 to 20 gives
  // x limits of -10 and 10. The zeros keep min at or below max, as std::clamp requires, even when
  // the box is narrower than the view.
  return {{std::min(boxMin.x + size * aspect, 0.0f), std::min(boxMin.y + size, 0.0f)},
          {std::max(boxMax.x - size * aspect, 0.0f), std::max(boxMax.y - size, 0.0f)}};
}

void Recompute(const wl::Camera* camera, const wl::SpriteRenderer* picture, wl::Vec2& minPos, wl::Vec2& maxPos) {
  if (!camera || !picture) return;
  wl::Rect box;
  if (!picture->WorldBounds(box)) {
    wl::Vec3 p = picture->transform().position();
    box = {p.x, p.y, 0, 0};
  }
  Range r = FromView(camera->orthographicSize, camera->aspect(), {box.x, box.y}, {box.xMax(), box.yMax()});
  minPos = r.minPos;
  maxPos = r.maxPos;
}

wl::Vec3 Begin(wl::Transform& camera, const wl::GameObject& target) {
  wl::Vec3 t = target.transform().position();
  camera.SetPosition({t.x, t.y, -10});
  return camera.position() - t;
}

void Step(wl::Transform& camera, wl::Vec3 target, wl::Vec3 offset, bool limited, const Range& range, float smooth) {
  wl::Vec3 goal = target + offset;
  if (limited) goal = range.Clamp(goal);
  camera.SetPosition(wl::Vec3::Lerp(camera.position(), goal, smooth));
}

}  // namespace CameraFollow
