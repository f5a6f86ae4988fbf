#pragma once
// Top-down drawing order: whatever stands lower on the ground is nearer and hides what stands
// behind it. Pictures of one sorting layer and order are drawn by depth (z), so obstacles take
// the depth of their foot once, and this component puts the player and every enemy at the
// depth of their feet each frame, after they have moved.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// The hero body's sorting order: obstacles share it, so the two are drawn by depth alone.
inline constexpr int kStandingSortingOrder = 10;
inline constexpr float kDepthPerUnit = 0.001f;  // tiny, so nothing comes near the camera
inline float DepthOfFoot(float y) { return y * kDepthPerUnit; }

class StageDepthSort : public wl::Component {
 public:
  void LateUpdate() override;

 private:
  wl::Ref<wl::GameObject> player_;
};
