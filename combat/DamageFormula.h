#pragma once
// Both damage formulas as pure functions of their inputs, so the numbers can be checked alone.
// The enemy controller's Get敌人受到伤害计算公式 is built from 敌人受到伤害 and 显示敌人受伤数字:
//
//   float F = DamageFormula伤害公式::敌人受到伤害(*Addinfo_, info);
//   更新敌人血条方法(-F);
//   DamageFormula伤害公式::显示敌人受伤数字(F, info, transform().position());
#include <string>

#include "combat/DamageInfo.h"
#include "data/EnemyInfo.h"
#include "data/Enums.h"
#include "engine/Math.h"

struct DamageFormula伤害公式 {
  // Critical rolls draw an integer in 0..99; at or below the threshold the hit is critical.
  static constexpr int k玩家暴击阈值 = 14;  // 15 %
  static constexpr int k敌人暴击阈值 = 4;   // 5 %
  static int Roll暴击骰子();  // uniform 0..99
  // Writes the multiplier (1 or 1.5) and the prefix ("" or "BJ") for a roll.
  static void Set暴击(伤害计算参数info& info, int roll, int threshold);

  // Damage an enemy with the record E takes from the hit (spells: magic resistance and the skill
  // bonus; every other kind: armour). Ratio clamped to [0.05, 0.99], damage to [1, 4999].
  static float 敌人受到伤害(const EnemyInfo& E, const 伤害计算参数info& info);
  // The number of a hit on an enemy: none for kind Null; logs a hit of exactly 0.
  static void 显示敌人受伤数字(float F, const 伤害计算参数info& info, wl::Vec3 at);
  // Colour of an enemy's damage number by kind; false for Null (no number).
  static bool 伤害数字颜色(E_Damge伤害类型 kind, E_color& color);

  // Percentage chance that the player dodges: rating / 10 * 0.5, clamped to [1, 25].
  static float 闪避概率(float sb闪避加成);
  // Health the player loses (positive) from an enemy hit against the player's resistances.
  // Ratio floored at 0.5 (never capped in practice), damage clamped to [1, 4999], physical * 0.567.
  static float 玩家受到伤害(const 伤害计算参数info& info, float MK_魔抗, float FY_防御);
};
