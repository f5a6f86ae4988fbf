#pragma once
// Chain source of the skill 死亡射线: from its spot it hops to up to three enemies of its range
// collector, nearest first, drawing one arc (FX抛物线) per hop, then returns itself to the pool.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class Range攻击范围;

class Fir抛物线 : public wl::Component {
 public:
  static constexpr int k最大跳跃次数 = 3;
  static constexpr float k最大跳跃距离 = 10;

  wl::Ref<::Range攻击范围> Range攻击范围;  // the enemy collector on the template
  std::string 抛物线预制体;                // resource path of the arc object taken from the pool
  float fir攻击距离 = 0;

  void init导入信息(float Add技能伤害加成);

 private:
  wl::Routine Fir连锁携程(float Add技能伤害加成);
};
