// Enemy attributes by type, level and wave, with the saved difficulty multipliers.
#include <cmath>

#include "tests/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

class EnemyAttributesTest : public EnemyFixture {};

// One row holds the three arguments and the attributes expected for them. The interval is checked
// against GJSD攻击速度, which is the time between attacks, so a smaller number means a faster enemy.
struct Reference {
  int type, level, wave;
  float hp, attack, spirit, armour, interval, speed;
};

// The reference table, both multipliers at 1.
TEST_F(EnemyAttributesTest, ReferenceTable) {
  // Rows two to four share level and wave, so their differences come from the type alone: health,
  // attack, spirit and armour change, interval and speed do not.
  const Reference table[] = {
      {1001, 1, 0, 10, 1, 1, 8.5f, 2.8f, 0.36f},
      {1001, 10, 1, 84.45f, 40.54f, 41.42f, 87.25f, 1.0f, 0.45f},
      {1002, 10, 1, 97.39f, 47.42f, 48.45f, 102.25f, 1.0f, 0.45f},
      {1003, 10, 1, 171.84f, 86.95f, 88.86f, 188.5f, 1.0f, 0.45f},
      {1001, 50, 4, 2592.93f, 843.05f, 876.46f, 601, 0.5f, 0.85f},
  };
  for (const Reference& r : table) {
    SCOPED_TRACE(testing::Message() << r.type << " lv " << r.level << " wave " << r.wave);
    auto info = EnemyMgr生成管理器::Get怪物属性(r.type, r.level, r.wave);
    // The table is rounded to two decimals, hence the tolerance of 0.01.
    EXPECT_NEAR(info->HP, r.hp, 0.01f);
    // A new enemy starts at full health, so the two must match exactly.
    EXPECT_EQ(info->HPmax, info->HP);
    EXPECT_NEAR(info->GJL攻击力, r.attack, 0.01f);
    EXPECT_NEAR(info->LL灵力, r.spirit, 0.01f);
    EXPECT_NEAR(info->HJ护甲, r.armour, 0.01f);
    EXPECT_EQ(info->MK魔抗, info->HJ护甲);
    EXPECT_NEAR(info->GJSD攻击速度, r.interval, 1e-5f);
    EXPECT_NEAR(info->MoveSpeed移动速度, r.speed, 1e-5f);
    EXPECT_EQ(info->type_类型str, std::to_string(r.type));
    EXPECT_EQ(info->lx敌人类型_str, info->type_类型str);
    EXPECT_EQ(info->Lv_等级_int, r.level);
    EXPECT_EQ(info->lx攻击类型_str, "1001近战");
    EXPECT_FLOAT_EQ(info->GJ攻击范围, 0.3f);
  }
}

TEST_F(EnemyAttributesTest, PictureByLevel) {
  // The file name is 1001, then 00, then the level without padding: 5 gives 1001005 and 23 gives
  // 10010023. Levels 100 and 250 both fall back to the picture of level 99.
  const struct {
    int level;
    const char* picture;
  } table[] = {
      {5, "美术资源/EnemyIcon/1001近战/1001005"},    {23, "美术资源/EnemyIcon/1001近战/10010023"},
      {99, "美术资源/EnemyIcon/1001近战/10010099"},  {100, "美术资源/EnemyIcon/1001近战/10010099"},
      {250, "美术资源/EnemyIcon/1001近战/10010099"},
  };
  for (const auto& row : table) EXPECT_EQ(EnemyMgr生成管理器::Get怪物属性(1001, row.level, 0)->sprite_str, row.picture);
}

// Health and attack follow the saved multipliers; spirit and armour do not.
TEST_F(EnemyAttributesTest, DifficultyMultipliers) {
  // Taken before the multipliers change and with the same arguments as the second call, so the
  // ratio between the two shows the multipliers alone.
  const auto plain = EnemyMgr生成管理器::Get怪物属性(1002, 12, 2);
  auto& save = GameDateMgr玩家数据管理::GetInstance().Playerinfo();
  // The two multipliers differ, so applying one in place of the other would fail the checks below.
  save.JC敌人气血加成 = 2.5f;
  save.JC敌人攻击加成 = 4;
  const auto hard = EnemyMgr生成管理器::Get怪物属性(1002, 12, 2);
  EXPECT_FLOAT_EQ(hard->HP, plain->HP * 2.5f);
  EXPECT_FLOAT_EQ(hard->HPmax, plain->HPmax * 2.5f);
  EXPECT_FLOAT_EQ(hard->GJL攻击力, plain->GJL攻击力 * 4);
  EXPECT_FLOAT_EQ(hard->LL灵力, plain->LL灵力);
  EXPECT_FLOAT_EQ(hard->HJ护甲, plain->HJ护甲);
}

// The wave only scales normals and elites; bosses and unknown types ignore it.
TEST_F(EnemyAttributesTest, WaveScalesOnlyNormalsAndElites) {
  const struct {
    int type;
    bool scaled;
  } table[] = {{1001, true}, {1002, true}, {1003, false}, {1777, false}};
  // Type and level stay fixed within a row, which leaves the wave, 1 against 4, as the only cause
  // of a difference.
  for (const auto& row : table) {
    const float low = EnemyMgr生成管理器::Get怪物属性(row.type, 20, 1)->HP;
    const float high = EnemyMgr生成管理器::Get怪物属性(row.type, 20, 4)->HP;
    EXPECT_EQ(high > low, row.scaled) << row.type;
  }
}

// A level below 1 must not produce attributes that are not numbers.
TEST_F(EnemyAttributesTest, LevelBelowOneStaysFinite) {
  for (int level : {0, -3}) {
    auto info = EnemyMgr生成管理器::Get怪物属性(1001, level, 0);
    EXPECT_TRUE(std::isfinite(info->HP)) << level;
    EXPECT_TRUE(std::isfinite(info->GJL攻击力)) << level;
    EXPECT_TRUE(std::isfinite(info->LL灵力)) << level;
    // Being finite would still allow zero or negative health, so the sign is checked as well.
    EXPECT_GT(info->HP, 0) << level;
  }
}

}  // namespace
}  // namespace enemy_test
