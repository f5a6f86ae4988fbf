// The two damage formulas, critical rolls and the dodge chance, by the numbers of the design.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/DamageFormula.h"
#include "engine/Engine.h"
#include "tests/support/game/GameTest.h"

namespace {

// The critical argument is a damage multiplier, 1 for an ordinary hit and 1.5 for a critical one,
// despite the flag-like field name.
伤害计算参数info Hit(E_Damge伤害类型 kind, float attack, float level, float critical = 1, float bonus = 0) {
  伤害计算参数info info;
  info.E_Damge伤害类型 = kind;
  info.GJ攻击方攻击力 = attack;
  info.LV攻击方等级 = level;
  info.is是否伤害暴击 = critical;
  info.Add技能伤害加成 = bonus;
  return info;
}

// One hit on an enemy; armour and resist are both given so that a row can show which of them the
// formula reads.
struct EnemySideCase {
  const char* what;
  E_Damge伤害类型 kind;
  float attack, level, critical, bonus;
  float armour, resist;
  float expected;
};
using DamageFormula = wl::test::GameTest;

// The expected values fit a ratio of 1 - A / (A + 750 + 15 x level), held between 0.05 and 0.99,
// where A is armour, or magic resistance for spells. At level 10 with 900 armour that is 1 - 900 /
// 1800, so 100 attack deals 50. The product with the critical factor is kept within 1 to 4999, and
// spells are multiplied by 0.537 and 1 + bonus after that.
TEST_F(DamageFormula, EnemySideTakesTheDesignedDamage) {
  const EnemySideCase cases[] = {
      {"0 armour: ratio 1 clamped to 0.99", E_Damge伤害类型::物理伤害, 10, 1, 1, 0, 0, 999, 9.9f},
      {"critical x1.5", E_Damge伤害类型::物理伤害, 10, 1, 1.5f, 0, 0, 0, 14.85f},
      {"below 1 is floored at 1", E_Damge伤害类型::物理伤害, 0.5f, 1, 1, 0, 0, 0, 1},
      {"above 4999 is capped", E_Damge伤害类型::弓箭伤害, 10000, 1, 1.5f, 0, 0, 0, 4999},
      {"armour 750 at level 0 halves", E_Damge伤害类型::物理伤害, 100, 0, 1, 0, 750, 0, 50},
      {"the level strengthens armour", E_Damge伤害类型::物理伤害, 100, 10, 1, 0, 900, 0, 100 * (1 - 900 / 1800.f)},
      {"armour ratio floored at 0.05", E_Damge伤害类型::物理伤害, 100, 0, 1, 0, 1e9f, 0, 5},
      {"negative armour still capped at 0.99", E_Damge伤害类型::物理伤害, 100, 0, 1, 0, -300, 0, 99},
      {"the skill bonus is ignored off spells", E_Damge伤害类型::物理伤害, 100, 0, 1, 5, 750, 0, 50},
      {"spells meet magic resistance, x0.537", E_Damge伤害类型::法术伤害, 100, 0, 1, 0, 0, 750, 50 * 0.537f},
      {"spells take the skill bonus", E_Damge伤害类型::法术伤害, 100, 0, 1, 1, 1e9f, 750, 50 * 0.537f * 2},
      {"a spell's floor of 1 comes first", E_Damge伤害类型::法术伤害, 0.5f, 0, 1, 0, 0, 0, 0.537f},
      {"kind NULL uses armour", E_Damge伤害类型::Null, 100, 0, 1, 0, 750, 1e9f, 50},
  };
  for (const auto& c : cases) {
    EnemyInfo E;
    E.HJ护甲 = c.armour;
    E.MK魔抗 = c.resist;
    EXPECT_NEAR(DamageFormula伤害公式::敌人受到伤害(E, Hit(c.kind, c.attack, c.level, c.critical, c.bonus)), c.expected,
                1e-3f)
        << c.what;
  }
}

struct PlayerSideCase {
  const char* what;
  E_Damge伤害类型 kind;
  float attack, level, critical;
  float resist, defence;
  float expected;
};

// The player's ratio has a floor of 0.5 and, unlike the enemy's, may exceed 1: resistance -150 at
// level 0 gives 1 + 150 / 600 = 1.25. The 0.567 factor comes after the limits of 1 and 4999, so 0
// attack still costs 0.567 health.
TEST_F(DamageFormula, PlayerSideLosesTheDesignedHealth) {
  const PlayerSideCase cases[] = {
      // A level-10 normal enemy against magic resistance 20: R = 0.97826, D = 39.66.
      {"level-10 enemy, resistance 20", E_Damge伤害类型::物理伤害, 40.54f, 10, 1, 20, 999, 22.49f},
      {"physical meets resistance, not defence", E_Damge伤害类型::物理伤害, 100, 0, 1, 0, 1e9f, 56.7f},
      {"other kinds meet defence, no 0.567", E_Damge伤害类型::法术伤害, 100, 0, 1, 1e9f, 0, 100},
      {"at least 0.567", E_Damge伤害类型::物理伤害, 0, 1, 1, 0, 0, 0.567f},
      {"at most 4999 x 0.567", E_Damge伤害类型::物理伤害, 1e6f, 1, 1.5f, 0, 0, 4999 * 0.567f},
      {"never reduced by more than half", E_Damge伤害类型::物理伤害, 100, 0, 1, 1e9f, 0, 50 * 0.567f},
      {"negative resistance raises the hit", E_Damge伤害类型::物理伤害, 100, 0, 1, -150, 0, 125 * 0.567f},
      {"critical x1.5", E_Damge伤害类型::物理伤害, 100, 0, 1.5f, 750, 0, 75 * 0.567f},
  };
  for (const auto& c : cases) {
    // The tolerance leaves room for rounded expectations: 39.66 x 0.567 is 22.487, listed as
    // 22.49.
    EXPECT_NEAR(DamageFormula伤害公式::玩家受到伤害(Hit(c.kind, c.attack, c.level, c.critical), c.resist, c.defence),
                c.expected, 0.01f)
        << c.what;
  }
}

// The threshold itself still counts as critical, so over rolls 0 to 99 the player crits on 15 of
// them and the enemy on 5.
TEST_F(DamageFormula, CriticalThresholdsOfPlayerAndEnemy) {
  struct Case {
    int roll, threshold;
    bool critical;
  };
  const Case cases[] = {
      {0, DamageFormula伤害公式::k玩家暴击阈值, true},   {14, DamageFormula伤害公式::k玩家暴击阈值, true},
      {15, DamageFormula伤害公式::k玩家暴击阈值, false}, {99, DamageFormula伤害公式::k玩家暴击阈值, false},
      {4, DamageFormula伤害公式::k敌人暴击阈值, true},   {5, DamageFormula伤害公式::k敌人暴击阈值, false},
  };
  EXPECT_EQ(DamageFormula伤害公式::k玩家暴击阈值, 14);
  EXPECT_EQ(DamageFormula伤害公式::k敌人暴击阈值, 4);
  for (const auto& c : cases) {
    伤害计算参数info info;
    // Left over from an earlier hit, the prefix has to be cleared when the roll is not critical.
    info.str伤害修饰前缀 = "stale";
    DamageFormula伤害公式::Set暴击(info, c.roll, c.threshold);
    EXPECT_FLOAT_EQ(info.is是否伤害暴击, c.critical ? 1.5f : 1) << c.roll << " vs " << c.threshold;
    EXPECT_EQ(info.str伤害修饰前缀, c.critical ? "BJ" : "") << c.roll << " vs " << c.threshold;
  }
}

TEST_F(DamageFormula, CriticalRollCoversZeroToNinetyNine) {
  int lowest = 100, highest = -1;
  // With uniform rolls, 5000 draws make missing either end value practically impossible.
  for (int i = 0; i < 5000; ++i) {
    const int r = DamageFormula伤害公式::Roll暴击骰子();
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
  }
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(highest, 99);
}

TEST_F(DamageFormula, DodgeChanceIsClampedBetweenOneAndTwentyFive) {
  // Chance is rating / 20, held within 1 to 25: 499 gives 24.95, while 20 and -50 both give 1.
  const std::pair<float, float> cases[] = {{0, 1}, {20, 1}, {100, 5}, {499, 24.95f}, {500, 25}, {5000, 25}, {-50, 1}};
  for (auto [rating, chance] : cases) EXPECT_FLOAT_EQ(DamageFormula伤害公式::闪避概率(rating), chance) << rating;
}

TEST_F(DamageFormula, NumberColourByKind) {
  struct Case {
    E_Damge伤害类型 kind;
    bool shown;
    E_color colour;
  };
  const Case cases[] = {
      {E_Damge伤害类型::Null, false, E_color::null透明},      {E_Damge伤害类型::物理伤害, true, E_color::红色},
      {E_Damge伤害类型::弓箭伤害, true, E_color::紫色},      {E_Damge伤害类型::法术伤害, true, E_color::蓝色},
      {E_Damge伤害类型::中毒伤害, true, E_color::橘红},      {static_cast<E_Damge伤害类型>(77), true, E_color::红色},
  };
  for (const auto& c : cases) {
    E_color colour = E_color::null透明;
    EXPECT_EQ(DamageFormula伤害公式::伤害数字颜色(c.kind, colour), c.shown) << static_cast<int>(c.kind);
    // Null shows no number, so its colour is not checked; the unlisted kind 77 falls back to red.
    if (c.shown) {
      EXPECT_EQ(colour, c.colour) << static_cast<int>(c.kind);
    }
  }
}

}  // namespace
