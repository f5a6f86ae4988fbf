/*
 * Works out the damage of hits on enemies and on the player, and shows the number for enemies.
 * Set暴击 stores the critical multiplier and prefix in the hit's info, which the damage and display
 * functions read later, so it has to run before them; a reused info otherwise keeps the previous
 * hit's result.
 */
#include "combat/DamageFormula.h"

#include <algorithm>

#include "combat/TipsMgr.h"
#include "engine/Log.h"
#include "engine/Random.h"

int DamageFormula伤害公式::Roll暴击骰子() { return wl::Random::Range(0, 100); }

void DamageFormula伤害公式::Set暴击(伤害计算参数info& info, int roll, int threshold) {
  const bool critical = roll <= threshold;
  info.is是否伤害暴击 = critical ? 1.5f : 1.0f;
  info.str伤害修饰前缀 = critical ? "BJ" : "";
}

float DamageFormula伤害公式::敌人受到伤害(const EnemyInfo& E, const 伤害计算参数info& info) {
  const bool spell = info.E_Damge伤害类型 == E_Damge伤害类型::法术伤害;
  const float resist = spell ? E.MK魔抗 : E.HJ护甲;
  // With resistance 250 at level 0 the ratio is 1 - 250 / 1000 = 0.75; attack 100 with a critical
  // gives 112.5, and a spell with bonus 0.2 ends at about 72.5.
  const float R = std::clamp(1 - resist / (resist + 750 + 15 * info.LV攻击方等级), 0.05f, 0.99f);
  const float D = std::clamp(R * info.GJ攻击方攻击力 * info.is是否伤害暴击, 1.0f, 4999.0f);
  // The floor of 1 comes before the spell factors, so a spell hit can land below 1.
  return spell ? D * 0.537f * (1 + info.Add技能伤害加成) : D;
}

bool DamageFormula伤害公式::伤害数字颜色(E_Damge伤害类型 kind, E_color& color) {
  switch (kind) {
    case E_Damge伤害类型::Null: return false;
    case E_Damge伤害类型::弓箭伤害: color = E_color::紫色; return true;
    case E_Damge伤害类型::法术伤害: color = E_color::蓝色; return true;
    case E_Damge伤害类型::中毒伤害: color = E_color::橘红; return true;
    default: color = E_color::红色; return true;
  }
}

void DamageFormula伤害公式::显示敌人受伤数字(float F, const 伤害计算参数info& info, wl::Vec3 at) {
  if (F == 0) wl::Log::Error("出现错误数据!!!!!!!!" + std::to_string(static_cast<int>(info.E_Damge伤害类型)));
  E_color color;
  // On false the colour was never set, so it must not be used.
  if (!伤害数字颜色(info.E_Damge伤害类型, color)) return;
  TipsMgr::GetInstance().PZ_ImgeNumber图片数字飘血伤害显示(F, at, color, info.str伤害修饰前缀);
}

float DamageFormula伤害公式::闪避概率(float sb闪避加成) { return std::clamp(sb闪避加成 / 10 * 0.5f, 1.0f, 25.0f); }

float DamageFormula伤害公式::玩家受到伤害(const 伤害计算参数info& info, float MK_魔抗, float FY_防御) {
  const bool physical = info.E_Damge伤害类型 == E_Damge伤害类型::物理伤害;
  // Physical hits meet magic resistance, every other kind defence.
  const float DEF = physical ? MK_魔抗 : FY_防御;
  // The floor is reached once DEF equals 750 + 15 * level: at level 10, anything above 900 lowers
  // the damage no further.
  const float R = std::clamp(1 - DEF / (DEF + 750 + 15 * info.LV攻击方等级), 0.5f, 100.0f);
  const float D = std::clamp(R * info.GJ攻击方攻击力 * info.is是否伤害暴击, 1.0f, 4999.0f);
  return physical ? D * 0.567f : D;
}
