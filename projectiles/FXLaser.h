#pragma once
// Laser of the skill 奔雷咒: a line from the player to a point and a ray from the player that
// grows by 0.5 every fixed step and hurts the first enemy on it, for half a second.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace wl {
class LineRenderer;
}

class FX激光射线 : public wl::Component {
 public:
  static constexpr float k初始射线长度 = 0.1f;
  static constexpr float k每步增长 = 0.5f;

  float LifeTime = 0.5f;
  float fadespeed = 0.05f;  // start alpha lost per fixed step
  float alpha = 1;          // the line's authored start alpha
  int EnemyLayer = 0;       // layer mask the ray tests
  float Add技能伤害加成 = 0;

  void Awake() override;
  void OnEnable() override;
  void DrawLine绘制射线(wl::Vec3 POS, wl::Vec2 direction, float f);

  float 射线长度() const { return rayLength_; }
  wl::LineRenderer* line() const { return line_; }

 private:
  wl::Routine Fade渐隐携程();
  wl::Routine Beam射线携程(wl::Vec3 POS, wl::Vec2 direction);
  wl::Routine Remove回收携程();
  wl::LineRenderer* line_ = nullptr;
  float rayLength_ = 0;
};
