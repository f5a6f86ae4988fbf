#pragma once
// Puts the player and every enemy at the depth of their feet each frame, after they have moved;
// obstacles take the depth of their foot once. The enemies' agents do it for their enemies as
// they move them (see RVO动态避障测试Manager::KeepFootDepth), so the stage's depth sort must be
// made before any enemy: its late update runs before theirs.
#include "core/FootDepth.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

// The hero body's sorting order: obstacles share it, so the two are drawn by depth alone.
inline constexpr int kStandingSortingOrder = 10;

class StageDepthSort : public wl::Component {
 public:
  void LateUpdate() override;

 private:
  wl::Ref<wl::GameObject> player_;
};
