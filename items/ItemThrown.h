#pragma once
// An item thrown from a point toward the pointer: the object slides to the target while its icon
// falls from 1.5 units above; its pickup trigger opens once the icon has landed.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"

class Item丢出物品 : public wl::Component {
 public:
  static constexpr float k图标抬高 = 1.5f;

  wl::BoxCollider2D* 拾取触发器 = nullptr;  // taken when created
  wl::Transform* icon = nullptr;           // the first child, taken when created
  float 下降速度 = -3.5f;
  bool is是的到达抛出位置 = false;
  float distance抛出距离 = 0;
  wl::Vec2 direction抛出方向;
  wl::Vec3 targetPos抛出到达位置;

  void Awake() override;
  void initItem丢弃物品初始化(wl::Vec3 target, wl::Vec2 direction);

 private:
  wl::Routine 丢弃物品动画();
};
