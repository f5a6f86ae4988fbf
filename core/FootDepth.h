#pragma once
// Top-down drawing order: whatever stands lower on the ground is nearer and hides what stands
// behind it. Pictures of one sorting layer and order are drawn by depth (z), so a standing
// figure takes the depth of its feet.
#include "engine/Transform.h"

inline constexpr float kDepthPerUnit = 0.001f;  // tiny, so nothing comes near the camera
inline float DepthOfFoot(float y) { return y * kDepthPerUnit; }

inline void StandAtFootDepth(wl::Transform& t) {
  wl::Vec3 p = t.position();
  const float z = DepthOfFoot(p.y);
  if (p.z == z) return;
  p.z = z;
  t.SetPosition(p);
}
