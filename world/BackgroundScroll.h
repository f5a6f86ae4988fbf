#pragma once
// Scrolls its surface's picture by a speed per fixed step, every frame.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"

class 背景滚动控制器 : public wl::Component {
 public:
  wl::Ref<wl::SpriteRenderer> Material;  // the surface, taken when created
  wl::Vec2 moveDirection;                // the current offset
  wl::Vec2 speed;                        // offset per fixed step duration

  void Awake() override;
  void Update() override;
  void 背景滚动跟随玩家移动(wl::Vec2 direction);
};
