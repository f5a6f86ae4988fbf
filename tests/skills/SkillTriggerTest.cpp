// The trigger registry and the skill manager: which slots fire, in what order, and when a
// skill is ready again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "tests/skills/SkillFixture.h"

namespace skills_test {
namespace {

// The tests bind books to slots, raise a trigger state, and read the outcome from the log, the
// ledger or the skill objects.
class SkillTriggerTest : public SkillFixture {};

// Keeps only the lines that begin with the firing prefix and cuts it off, so "触发:Skill吸血" becomes
// "Skill吸血". The capture has to exist before the state is raised.
std::vector<std::string> FiredInOrder(const wl::LogCapture& log) {
  std::vector<std::string> out;
  for (const auto& line : log.lines())
    if (line.text.starts_with("触发:")) out.push_back(line.text.substr(std::string("触发:").size()));
  return out;
}

TEST_F(SkillTriggerTest, OneAttackFiresSlotsOneTwoThreeInSlotOrder) {
  auto& registry = Start({"生命恢复", "吸血", "眩晕"});
  // Bound in the order 3, 1, 2, so the expected result can come only from the slot numbers and not
  // from the order of binding.
  Bind(registry, 3, "生命恢复");
  Bind(registry, 1, "吸血");
  Bind(registry, 2, "眩晕");
  Bind(registry, 4, "击退");  // another state: not fired by an attack
  auto* enemy = MakeEnemy({30, 0, 0});
  wl::LogCapture log;
  Raise(&enemy->gameObject(), E_技能触发状态::玩家攻击触发);
  EXPECT_EQ(FiredInOrder(log), (std::vector<std::string>{"Skill吸血", "Skill眩晕", "Skill生命恢复"}));
  EXPECT_TRUE(enemy->is眩晕状态);
}

TEST_F(SkillTriggerTest, AFiringDuringTheCooldownIsDroppedAndTheNextTickMakesItReady) {
  auto& registry = Start({"吸血"});
  Bind(registry, 1, "吸血");
  auto* enemy = MakeEnemy({30, 0, 0});
  wl::LogCapture log;
  Raise(&enemy->gameObject(), E_技能触发状态::玩家攻击触发);
  // No frame runs between the two raises, so the second one meets a skill that is still cooling
  // down.
  Raise(&enemy->gameObject(), E_技能触发状态::玩家攻击触发);
  EXPECT_EQ(Ledger("Skill吸血").fires, 1);
  EXPECT_TRUE(log.Contains(":Skill吸血正在冷却"));
  StepSeconds(0.5f);  // one cooldown tick
  Raise(&enemy->gameObject(), E_技能触发状态::玩家攻击触发);
  EXPECT_EQ(Ledger("Skill吸血").fires, 2);
}

TEST_F(SkillTriggerTest, StandingSixSecondsFiresTheStandSlotAtTheStandTimeAndTwiceThat) {
  auto& registry = Start({"吸血"});
  Bind(registry, 0, "吸血");
  std::vector<float> firedAt;
  // The stand timer is cleared right before the start time is taken, so both count from the same
  // moment.
  Display().Tiemr站立不动计时器 = 0;
  const float from = wl::Time::time();
  // 360 frames are six seconds. A third firing would be due at 3 * 2.561 = 7.683 seconds, which is
  // why exactly two are expected.
  for (int frame = 0; frame < 360; ++frame) {
    const int before = Ledger("Skill吸血").fires;
    Step();
    if (Ledger("Skill吸血").fires > before) firedAt.push_back(wl::Time::time() - from);
  }
  ASSERT_EQ(firedAt.size(), 2u);
  // A firing is seen only at the end of a frame, so it is allowed to be one and a half frames off;
  // the second gets one frame more because the first one's delay can carry over.
  EXPECT_NEAR(firedAt[0], 2.561f, 1.5f / 60);
  EXPECT_NEAR(firedAt[1], 5.122f, 2.5f / 60);
}

TEST_F(SkillTriggerTest, ASlotHolding暗星FiresNothingWhileTheOtherSlotsOfItsStateDo) {
  auto& registry = Start({"吸血", "暗星"});
  Bind(registry, 1, "暗星");
  Bind(registry, 2, "NULL");
  Bind(registry, 3, "吸血");
  wl::LogCapture log;
  Raise(player, E_技能触发状态::玩家攻击触发);
  EXPECT_EQ(FiredInOrder(log), (std::vector<std::string>{"Skill吸血"}));
  EXPECT_TRUE(log.Contains("NULL1"));  // the one registered skill object, 暗星 having no class
  // The registration stores "Skill" plus the bound name, so binding "NULL" leaves the empty-slot
  // name "SkillNULL".
  EXPECT_EQ(registry.Dic触发合集.at(2).Name触发名字, "SkillNULL");
}

TEST_F(SkillTriggerTest, ASecondStartAppendsASecondSetAndFiringFindsTheFirst) {
  Start({"吸血"});
  // Adds no book, but the table still holds the first one, so a second object with the same name
  // joins the list.
  auto& second = Start({});  // the same table again: every record is registered again
  auto& list = SkillManager技能触发管理器::GetInstance().ListSkill技能触发容器;
  ASSERT_EQ(list.size(), 2u);
  Bind(second, 1, "吸血");
  Raise(player, E_技能触发状态::玩家攻击触发);
  // Firing looks the skill up by name and stops at the first match, so only the first object
  // starts its cooldown and the second stays ready.
  EXPECT_FALSE(list[0]->is进入技能冷却完成);
  EXPECT_TRUE(list[1]->is进入技能冷却完成);
}

TEST_F(SkillTriggerTest, WhilePausedNoSkillCoolsDown) {
  auto& registry = Start({"吸血"});
  Bind(registry, 1, "吸血");
  Raise(player, E_技能触发状态::玩家攻击触发);
  wl::Time::SetTimeScale(0);
  // 120 frames would be two seconds of game time, four times the half-second cooldown, if the
  // clock were running.
  Step(120);
  auto& skill = *SkillManager技能触发管理器::GetInstance().ListSkill技能触发容器[0];
  EXPECT_FALSE(skill.is进入技能冷却完成);
  wl::Time::SetTimeScale(1);
  StepSeconds(0.5f);
  EXPECT_TRUE(skill.is进入技能冷却完成);
}

TEST_F(SkillTriggerTest, TheDamageBonusIsTheLevelAtRegistrationTimesPointZeroThreeFive) {
  auto& table = GameDateMgr玩家数据管理::GetInstance().Get_PlayerJninfo玩家成长技能信息().list_info;
  table.push_back(Book("吸血", 4));
  Start({});
  table[0]->Lv_int = 5;  // later levels count only for objects registered later
  // The bonus was fixed at 4 * 0.035 = 0.14. Reading the level at the time of the call would give
  // 5 * 0.035 = 0.175.
  EXPECT_FLOAT_EQ(SkillManager技能触发管理器::GetInstance().ListSkill技能触发容器[0]->AddJn技能伤害加成(), 0.14f);
}

}  // namespace
}  // namespace skills_test
