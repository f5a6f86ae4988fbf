#pragma once
// What the player's hits reach on a target: the enemy controller implements it, so the damage
// formula finds its target on the hit object without knowing the enemies' code.
#include "combat/DamageInfo.h"

class IDamageTarget受击目标 {
 public:
  virtual ~IDamageTarget受击目标() = default;

  // A player hit with its parameters filled and its critical roll made.
  virtual void Get敌人受到伤害计算公式(const 伤害计算参数info& info) = 0;
  // Starts the target's poison with this damage per tick.
  virtual void isBUFF_中毒(float Damge) = 0;
};
