// What the skills' effects do: heal counts, the real-time volley, the fan, and that every effect
// object goes back to the pool.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/PoolMgr.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "projectiles/FixedModeBullet.h"
#include "skills/SkillCatalog.h"
#include "tests/skills/SkillFixture.h"

namespace skills_test {
namespace {

class SkillEffectsTest : public SkillFixture {
 protected:
  // The index follows the order in which the books were registered, so 0 is the first book given
  // to Start that has a skill class.
  BaseSkill技能基类& Registered(int index = 0) { return *SkillManager技能触发管理器::GetInstance().ListSkill技能触发容器[index]; }
};

// N is the whole part of the volley size and heals the number of heals it should produce.
struct HealCase {
  int N;
  int heals;
};

class HealCountTest : public SkillEffectsTest, public ::testing::WithParamInterface<HealCase> {};

TEST_P(HealCountTest, 生命恢复HealsHalfTheVolleySizeTimesBetweenOneAndTen) {
  Start({"生命恢复"});
  Live().Fir_攻击目标数量 = static_cast<float>(GetParam().N) + 0.9f;  // the fraction is cut off
  Save().Buff_HP生命恢复提升 = 0;
  Registered().Init初始化导入信息(player, nullptr);
  StepSeconds(6);
  // A book made by Start has level 1, which gives the 0.035 bonus passed here. For the case of 3
  // heals the ledger should then show 3 * 2.05 = 6.15.
  const float each = Skill生命恢复::单次治疗量(0, 0.035f);
  EXPECT_FLOAT_EQ(each, 2.05f);
  EXPECT_NEAR(Ledger("Skill生命恢复").heal, each * GetParam().heals, 1e-3);
}

// 7 halves to 3 in whole numbers, 30 halves to 15 and is capped at 10, and 0 is raised to the
// minimum of 1.
INSTANTIATE_TEST_SUITE_P(Counts, HealCountTest, ::testing::Values(HealCase{7, 3}, HealCase{30, 10}, HealCase{0, 1}));

TEST_F(SkillEffectsTest, 吸血HealsATenthOfTheLiveAttackPlusTheBonusPlusOne) {
  auto& table = GameDateMgr玩家数据管理::GetInstance().Get_PlayerJninfo玩家成长技能信息().list_info;
  // The book goes into the table directly because Start makes level 1 books only; Start({}) then
  // registers what the table already holds.
  table.push_back(Book("吸血", 2));
  Start({});
  Live().GJ_攻击 = 50;
  Registered().Init初始化导入信息(player, nullptr);
  // A tenth of 50 is 5, level 2 adds 2 * 0.035 = 0.07, and the fixed 1 brings it to 6.07.
  EXPECT_NEAR(Ledger("Skill吸血").heal, 6.07, 1e-4);
}

TEST_F(SkillEffectsTest, 疾风之弓KeepsItsHalfSecondRhythmInRealTimeWhilePaused) {
  Start({"疾风之弓"});
  Live().Fir_攻击目标数量 = 1;  // three arrows
  wl::Time::SetTimeScale(0);
  Registered().Init初始化导入信息(player, nullptr);
  const auto& arrows = Ledger("Skill疾风之弓");
  // At 60 frames a second the checks fall around the half-second marks: 29 frames is just before
  // the first arrow and 31 just after, 61 is past the second, and 121 is past the third and would
  // also be past a fourth.
  Step(29);
  EXPECT_EQ(arrows.alive, 0);
  Step(2);
  EXPECT_EQ(arrows.alive, 1);
  Step(30);
  EXPECT_EQ(arrows.alive, 2);
  Step(60);
  EXPECT_EQ(arrows.alive, 3);  // paused arrows stay in play, and no fourth comes
  EXPECT_EQ(Registered().CdTime冷却时间, 5.85f);
}

// The headings are in degrees from straight up, listed in the order the bullets are found.
struct FanCase {
  int count;
  std::vector<float> headings;
};

class FanTest : public SkillEffectsTest, public ::testing::WithParamInterface<FanCase> {};

TEST_P(FanTest, AFanIsCentredOnTheDirection) {
  Start({"弓箭连发"});
  auto& skill = Registered();
  skill.FIR生成散射弹道({0, 0, 0}, GetParam().count, 15, {0, 1, 0}, skill.Path_Fir火球);
  std::vector<float> headings;
  for (const auto& root : wl::World::Get().roots())
    for (auto* ball : root->GetComponentsInChildren<BulletFir火球>()) {
      // The bullet's right axis is its flight direction. Straight up has an angle of 90 degrees,
      // so subtracting 90 makes the requested direction read as 0.
      const wl::Vec2 r = ball->transform().right().xy();
      headings.push_back(std::atan2(r.y, r.x) * wl::kRad2Deg - 90);
    }
  // Stops on a wrong count, since the loop below indexes both lists with the same i.
  ASSERT_EQ(headings.size(), GetParam().headings.size());
  for (size_t i = 0; i < headings.size(); ++i) EXPECT_NEAR(headings[i], GetParam().headings[i], 1e-3) << i;
}

// Neighbours are 15 degrees apart and the fan is symmetric, so bullet i of n sits at (i - (n - 1)
// / 2) * 15. For n = 4 the first is at -1.5 * 15 = -22.5.
INSTANTIATE_TEST_SUITE_P(Sizes, FanTest,
                         ::testing::Values(FanCase{1, {0}}, FanCase{2, {-7.5f, 7.5f}}, FanCase{3, {-15, 0, 15}},
                                           FanCase{4, {-22.5f, -7.5f, 7.5f, 22.5f}}));

// Every skill fired at an enemy; once their lifetimes have run, nothing a skill spawned is left.
TEST_F(SkillEffectsTest, NoEffectObjectOutlivesItsPoolLifetime) {
  const std::vector<std::string> all = {"冥道残月", "击退",     "剑荡四方", "吸血",     "大河剑意", "奔雷咒", "弓箭连发",
                                        "无双乱舞", "来回飞镖", "死亡射线", "死亡爆炸", "毒雾泥塘", "泡泡攻击", "生命恢复",
                                        "疾风之刃", "疾风之弓", "眩晕",     "转刀旋转", "飓风"};
  Start(all);
  Live().Fir_攻击目标数量 = 3;
  for (int i = 0; i < 4; ++i) MakeEnemy({3.0f + static_cast<float>(i), 1, 0}, 1e6f);
  auto* target = MakeEnemy({2, 0, 0}, 1e6f);
  // Fires each skill directly, without a trigger slot. Using i as the registry index needs every
  // name in the list to have registered an object.
  for (size_t i = 0; i < all.size(); ++i) Registered(static_cast<int>(i)).Init初始化导入信息(&target->gameObject(), nullptr);
  StepSeconds(1);
  int spawned = 0;
  for (const auto& [skill, r] : SkillLedger技能战绩::Records()) spawned += r.mostAlive;
  // Proves that the skills did spawn objects; otherwise the check for nothing left alive would
  // pass for skills that did nothing.
  EXPECT_GT(spawned, 30);
  StepSeconds(12);
  for (const auto& [skill, r] : SkillLedger技能战绩::Records()) {
    EXPECT_EQ(r.fires, 1) << skill;
    EXPECT_EQ(r.alive, 0) << skill;
  }
}

}  // namespace
}  // namespace skills_test
