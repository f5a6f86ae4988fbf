#pragma once
// Makes a drop collectable after its hop and flies it to the player: on its own by chance, or
// when the player's pickup range (or body) touches it. Each drop flies once.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class Item掉落管理器导入信息;

class Item拾取物品控制器 : public wl::Component {
 public:
  static constexpr const char* Tag_拾取范围 = "Player拾取范围";
  static constexpr float k后退时间 = 0.5f;
  static constexpr float k抵达距离 = 0.5f;

  ::Item掉落管理器导入信息* Item掉落管理器导入信息 = nullptr;  // on the same object
  float moveSpeed = 4.5f;
  bool is完成掉落动画可以被拾取 = false;
  bool is开启自动拾取 = false;

  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter2D(wl::Collider2D& other) override;

  // The hop has ended: collectable, and with the pickup chance flying to the player at once.
  void is开启是否可以被拾取();
  // Chance in [0, 1] that a drop flies by itself, from the saved pickup bonus.
  static float Get自动拾取概率(float issq拾取物概率加成);

  wl::Routine Move_target直接移动目标位置(wl::Ref<wl::GameObject> target);
};
