#pragma once
// Scrolls its surface's picture by a steady speed while running (clouds, mist, water).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"

class Bk背景滚动控制器 : public wl::Component {
 public:
  wl::Ref<wl::SpriteRenderer> material;  // the surface, taken when it starts
  wl::Vec2 move;                         // the current offset
  wl::Vec2 speed{0.2f, 0};               // offset per second
  bool is开始跑动 = false;

  void Start() override;
  void Update() override;
};
