#pragma once
// The parameters of one hit. The player's controller and every enemy each reuse one instance;
// the receiving side reads it before the call returns.
#include <string>

#include "combat/E_Damge.h"

struct 伤害计算参数info {
  std::string strName伤害物体的名字;  // attacker's object name (enemy hits only; logged)
  ::E_Damge伤害类型 E_Damge伤害类型 = ::E_Damge伤害类型::Null;  // field named after its type
  float GJ攻击方攻击力 = 0;
  float LV攻击方等级 = 0;
  float is是否伤害暴击 = 1;      // critical multiplier: 1 or 1.5
  std::string str伤害修饰前缀;  // "BJ" on a critical hit
  float Add技能伤害加成 = 0;     // spell damage is multiplied by (1 + this)
};
