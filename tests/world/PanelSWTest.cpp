// Death: the game stops at once, the death screen opens once, and the hero comes back through
// the advert or begins anew with only the permanent record kept.
#include <gtest/gtest.h>

#include "data/Dateinfo.h"
#include "data/PlayerJninfo.h"
#include "data/Playerinfo.h"
#include "data/PlayerinfoItems.h"
#include "engine/World.h"
#include "tests/world/StageFlowFixture.h"
#include "world/PanelSW.h"

namespace {

class PanelSWTest : public world_test::StageFlowFixture {
 protected:
  // Counts by walking the world's roots rather than asking UIManager, whose lookup returns at most
  // one panel of a type and so could not reveal a second one.
  static int DeathPanelsInTheWorld() {
    int n = 0;
    for (const auto& root : wl::World::Get().roots())
      n += static_cast<int>(root->GetComponentsInChildren<PanelSW死亡提示面板>().size());
    return n;
  }
};

TEST_F(PanelSWTest, DyingPausesAtOnceAndOpensTheDeathPanelOnce) {
  // No Step comes between the blow and the checks, so the pause has to happen inside the damage
  // call itself. The crowd keeps a time step of its own and is checked separately from the game
  // clock.
  Die();
  EXPECT_EQ(wl::Time::timeScale(), 0) << "paused in the frame of the death";
  EXPECT_EQ(world_test::Crowd().getTimeStep(), 0);
  EXPECT_TRUE(Data().Playerinfo().is玩家死亡_状态);
  ASSERT_NE(WaitFor<PanelSW死亡提示面板>(), nullptr);
  Fighter().Kill杀死玩家();  // a second way of dying while the screen is up
  Step(5);
  EXPECT_EQ(DeathPanelsInTheWorld(), 1);
  EXPECT_EQ(wl::Time::timeScale(), 0);
}

TEST_F(PanelSWTest, TheRestartButtonAppearsOnlyAfterHalfASecondOfRealTime) {
  Die();
  auto* panel = WaitFor<PanelSW死亡提示面板>();
  ASSERT_NE(panel, nullptr);
  auto* restart = panel->GetControlUIZJ组件<wl::Button>("btn删档");
  ASSERT_NE(restart, nullptr);
  EXPECT_FALSE(restart->gameObject().activeSelf());
  EXPECT_FALSE(panel->显示提示框->activeSelf());
  // The clock is stopped here, so a delay counted in scaled time would never run out.
  StepSeconds(0.5f);
  EXPECT_TRUE(restart->gameObject().activeSelf()) << "real time runs while the game is paused";
}

TEST_F(PanelSWTest, TheAdvertRevivesWithThreeQuartersHealthAndResumes) {
  Die();
  auto* panel = WaitFor<PanelSW死亡提示面板>();
  TapIn(panel, "btn广告");
  EXPECT_EQ(video->shows, 1);
  EXPECT_TRUE(Data().Playerinfo().is玩家死亡_状态) << "nothing before the video has been watched";
  // The scripted video reports its outcome only when the test ends it: true means watched to the
  // end, false means left early.
  video->End(true);
  Step();
  const auto& D = *Fighter().GetPlayerDate玩家战斗数据();
  EXPECT_FLOAT_EQ(D.HP_当前生命, D.HP_max * 0.75f);
  EXPECT_FALSE(Data().Playerinfo().is玩家死亡_状态);
  EXPECT_EQ(wl::Time::timeScale(), 1);
  EXPECT_GT(world_test::Crowd().getTimeStep(), 0);
  EXPECT_EQ(Open<PanelSW死亡提示面板>(), nullptr);
}

TEST_F(PanelSWTest, AnAdvertLeftUnwatchedKeepsTheHeroDead) {
  Die();
  TapIn(WaitFor<PanelSW死亡提示面板>(), "btn广告");
  video->End(false);
  Step();
  EXPECT_TRUE(Data().Playerinfo().is玩家死亡_状态);
  EXPECT_NE(Open<PanelSW死亡提示面板>(), nullptr);
  EXPECT_EQ(wl::Time::timeScale(), 0);
}

TEST_F(PanelSWTest, ARestartDeletesTheCharacterKeepsThePermanentRecordAndBeginsAnew) {
  // Read before Die so that the count found in the file later can be compared with it, whatever
  // number the test starts from.
  const int deathsBefore = Data().GetPlayerDateinfo永久不删档信息().SWnum玩家死亡次数;
  // Level 7 is written to disk so that there is a character file to delete, and so that level 1
  // after the restart can only come from a new character.
  Data().Playerinfo().Lv_ = 7;
  Data().SaveWJ保存玩家存档方法();
  Die();
  auto* panel = WaitFor<PanelSW死亡提示面板>();
  StepSeconds(0.5f);
  TapIn(panel, "btn删档");
  // The first press only shows the confirmation, and cancelling hides it again with the death
  // panel still usable, which is why the same button can be tapped a second time.
  EXPECT_TRUE(panel->显示提示框->activeSelf());
  TapIn(panel, "btn取消");
  EXPECT_FALSE(panel->显示提示框->activeSelf());
  TapIn(panel, "btn删档");
  auto* confirm = panel->GetControlUIZJ组件<wl::Button>("btn确定");
  ASSERT_NE(confirm, nullptr);
  confirm->onClick.Invoke();  // the files are looked at before the next stage recreates them

  EXPECT_FALSE(SaveFileExists<Playerinfo>());
  EXPECT_FALSE(SaveFileExists<Playerinfo玩家拥有的物品信息>());
  EXPECT_FALSE(SaveFileExists<PlayerJninfo玩家成长技能信息>());
  ASSERT_TRUE(SaveFileExists<Dateinfo永久不删档信息>());
  // Loaded from disk, not taken from the manager's memory, so this shows that the raised count was
  // saved.
  EXPECT_EQ(JsonMgr::GetInstance()
                .LoadPlayerinfoDatas加载玩家存档<Dateinfo永久不删档信息>(
                    E_Path存档地址类型::persistentDataPath玩家数据存档地址)
                .SWnum玩家死亡次数,
            deathsBefore + 1);

  Step(5);
  EXPECT_EQ(wl::SceneManager::ActiveSceneName(), "S1003");
  ASSERT_NE(ZDManger玩家战斗数据控制器::GetInstance(), nullptr);
  const Playerinfo& p = Data().Playerinfo();
  EXPECT_EQ(p.Lv_, 1) << "a new character";
  EXPECT_FALSE(p.is玩家死亡_状态);
  // With no earlier deaths this is 15 + 0 + 1 = 16.
  EXPECT_EQ(p.HP_for_技能加成属性, 15 + deathsBefore + 1) << "each death for good is bonus health";
  EXPECT_TRUE(SaveFileExists<Playerinfo>());
  Enter();
  EXPECT_EQ(wl::Time::timeScale(), 1);
}

}  // namespace
