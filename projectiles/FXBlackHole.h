#pragma once
// Black hole of the skill 冥道残月: grows to a size set by the range bonus, drifts along the aim
// and pulls every enemy that enters it (the pull may end in a spell hit). Pulls nothing until
// initialised.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class FX黑洞 : public wl::Component {
 public:
  static constexpr float k缩放速度 = 3;  // eases toward the target size every 0.1 s of real time

  bool is关闭碰撞 = true;
  float Add伤害加成 = 0;
  float 缩放目标 = 1;

  void init导入信息(wl::Vec3 dir移动方向, float time初步飞行时间, float 伤害加成);

  void OnEnable() override;
  void OnDisable() override { StopAllCoroutines(); }
  void OnTriggerEnter2D(wl::Collider2D& other) override;

 private:
  wl::Routine 漂移携程(wl::Vec3 dir, float time);
  wl::Routine 变大携程();
  wl::WaitRealSeconds 缩放间隔_{0.1f};
};
