#pragma once
// A simple follower that keeps its starting offset from the player.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

class MiniMapCamera相机跟随 : public wl::Component {
 public:
  wl::Ref<wl::GameObject> playerTransform;
  float smoothSpeed = 0.5f;
  wl::Vec3 offset;

  void Start() override;
  void LateUpdate() override;
};
