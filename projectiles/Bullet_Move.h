#pragma once
// The older projectile component with its own family of motions toward a fixed point or its
// target; it returns itself to the pool when an enemy enters its trigger.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class Bullet_Move子弹移动管理器 : public wl::Component {
 public:
  float timer = 0;
  float moveSpeed = 10;
  wl::Ref<wl::GameObject> targetPos;  // set on the template
  wl::Vec3 direction;
  bool is抵达目标的 = false;
  wl::WaitSeconds wait等待1秒{1};
  std::string 敌人标签Tag = "Enemy";

  void SetTarget(wl::Vec3 direction方向向量);

  wl::Routine Move向量方向移动(wl::Vec3 D, float time初步飞行时间);
  wl::Routine Move到目标正上方(wl::Ref<wl::GameObject> target);
  wl::Routine Move_target直接移动目标位置(wl::Ref<wl::GameObject> target);
  wl::Routine MoveBeizer(wl::Vec3 S, wl::Vec3 E);
  wl::Routine MoveSlerp球形插值移动(wl::Vec3 P);
  wl::Routine Move螺旋移动(wl::Vec3 P);
  wl::Routine Move反曲线移动(wl::Vec3 P);
  wl::Routine Move扩散回收移动(wl::Vec3 P);
  wl::Routine Move绚丽烟花(wl::Vec3 P, float 螺旋速度);
  wl::Routine Move飞龙波浪形移动(wl::Vec3 P);
  // Turns by -1 or +angle degrees, with equal odds.
  void Set随机自身转动角度转动角度(float angle);
  void fir携程() {}
  void setdirection方向向量() {}

  void OnTriggerEnter2D(wl::Collider2D& other) override;
  void OnDisable() override;

 private:
  wl::Routine Step局部Y轴朝向移动(wl::Vec3 point);
};
