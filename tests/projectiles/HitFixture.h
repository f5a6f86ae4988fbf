#pragma once
// Enemies that take exact, countable hits: the player's attack is so low that every hit is
// clamped to the floor of 1 before its kind's factor, whatever the critical roll.
#include <memory>

#include "combat/DamageFormula.h"
#include "combat/ZDManger.h"
#include "content/ProjectilePrefabs.h"
#include "tests/enemies/EnemyFixture.h"

namespace projectile_test {

class HitFixture : public enemy_test::EnemyFixture {
 protected:
  static constexpr float kHealth = 1000;  // small enough that float sums of hits stay exact to 1e-3

  void SetUp() override {
    EnemyFixture::SetUp();
    RegisterProjectilePrefabs();
  }

  ZDManger玩家战斗数据控制器* MakeWeakPlayer(wl::Vec2 at = {0, -40}) {
    ZDManger玩家战斗数据控制器* combat = MakePlayer(at);
    combat->GetPlayerDate玩家战斗数据()->GJ_攻击 = 0.5f;
    return combat;
  }

  // A sturdy normal enemy standing at `at`.
  EnemyController显示控制器* MakeTarget(wl::Vec2 at) {
    auto info = Info(1001, 1);
    info->HP = info->HPmax = kHealth;
    return MakeEnemy(info, at);
  }

  static float Lost(const EnemyController显示控制器* enemy) { return kHealth - enemy->GetAddinfo()->HP; }

  // One hit of the kind with the bonus, as the enemy's formula gives it at the floor.
  static float OneHit(const EnemyController显示控制器* enemy, E_Damge伤害类型 kind, float bonus) {
    伤害计算参数info info;
    info.E_Damge伤害类型 = kind;
    info.GJ攻击方攻击力 = 0.5f;
    info.LV攻击方等级 = 1;
    info.Add技能伤害加成 = bonus;
    return DamageFormula伤害公式::敌人受到伤害(*enemy->GetAddinfo(), info);
  }

  // Hits taken so far, or -1 when the loss is not a whole number of such hits.
  static int Hits(const EnemyController显示控制器* enemy, E_Damge伤害类型 kind, float bonus) {
    float n = Lost(enemy) / OneHit(enemy, kind, bonus);
    int whole = static_cast<int>(n + 0.5f);
    return std::fabs(n - whole) < 1e-2f ? whole : -1;
  }
};

}  // namespace projectile_test
