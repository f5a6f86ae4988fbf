#pragma once
// Parallax: a far and a middle backdrop layer follow nine tenths and half of the player's
// displacement since tracking began, so they seem to lie far behind the stage.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

class BackGround背景视觉差 : public wl::Component {
 public:
  static constexpr float k远景跟随 = 0.9f;
  static constexpr float k中景跟随 = 0.5f;

  wl::Ref<wl::GameObject> target;  // the player
  wl::Ref<wl::GameObject> farBcakGround;
  wl::Ref<wl::GameObject> midBcakGround;
  wl::Vec2 LastPos相机上一次位置;  // the player's position when tracking began
  bool is开启 = false;

  void Start() override;
  void Update() override;

  // Tracks the object tagged "Player", if there is one.
  void set更新更新目标();
};
