#pragma once
// Sword rain of the skill 大河剑意: from the skill's target, one sword per frame flies a curved
// path to one random spot 3-5 units away, hurting what it touches on the way.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class FX大河剑意 : public wl::Component {
 public:
  std::string Fir预制体;            // resource path of a sword
  std::string 目标点指示器预制体;  // resource path of the aim marker
  int Firnum = 0;
  wl::Vec3 targetpos目标点;
  float cdtimer = 1.5f;
  wl::Ref<wl::GameObject> 回收目标点指示器;
  float AddJn技能伤害加成 = 0;

  void init导入设置(wl::Vec3 target, int num, float jc);

 private:
  wl::Routine 齐射携程(wl::Vec3 target, int 显示指示器);
};

class FX飞剑 : public wl::Component {
 public:
  wl::Ref<wl::GameObject> 目标指示器;
  wl::Vec3 targetPos;
  wl::Vec3 dir移动向量;
  float flyTime = 1;
  float speed = 20;

  void Init初始化导入(wl::Vec3 dir, wl::Vec3 firpos, wl::Vec3 目标点位置, wl::GameObject* 指示器);
  void OnDisable() override { StopAllCoroutines(); }

 private:
  wl::Routine 曲线飞行携程(wl::Vec3 S, wl::Vec3 E);
};

// A slash that swings in 15 degree steps to its angle, then goes back to the pool.
class FX圣剑劈砍 : public wl::Component {
 public:
  void init导入信息(float 目标角度);
  void OnDisable() override { StopAllCoroutines(); }

 private:
  wl::Routine 挥砍携程(float target);
};
