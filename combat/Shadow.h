#pragma once
// The foot shadow: shrinks while the body sprite is up in a jump.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

class Player_显示控制器;

class Shadow脚底影子控制 : public wl::Component {
 public:
  wl::Ref<wl::GameObject> playerBody;  // the body sprite part
  float shadowSizeFloat = 0.5f;         // smallest scale, as a fraction of the starting scale
  float 玩家跳跃高度差 = 0;
  wl::Vec3 localScale影子缩放;  // the shadow's scale at start
  wl::Ref<::Player_显示控制器> Player显示控制器;

  void Start() override;
  void LateUpdate() override;  // after the body has moved this frame
};
