// The pads of a stage: standing on the stage trigger for 2.5 seconds opens the stage choice
// (stepping off early empties the bar), the choice moves the monster level, the portal opens as
// the player steps in and its map switch loads the stage chosen.
#include <gtest/gtest.h>

#include "content/StagePanels.h"
#include "enemies/EnemyMgr.h"
#include "enemies/PanelStageSelect.h"
#include "engine/anim/Animator.h"
#include "tests/world/StageFlowFixture.h"
#include "world/PanelMapSwitch.h"
#include "world/StageSwitchMgr.h"

namespace {

class StagePadsTest : public world_test::StageFlowFixture {
 protected:
  // Places the hero directly, with no walking frames in between, so the time spent on a pad starts
  // with the next step.
  void StandAt(wl::Vec2 at) { Fighter().更新玩家坐标(at.x, at.y); }
  // The name must belong to a pad in the loaded stage, because both lookups are dereferenced
  // unchecked.
  static 关卡切换Mgr& Pad(const char* name) { return *wl::GameObject::Find(name)->GetComponent<关卡切换Mgr>(); }
};

TEST_F(StagePadsTest, StandingOnTheStageTriggerFillsItsBarThenOpensTheChoice) {
  StandAt(kStageTriggerAt);
  StepSeconds(1);
  关卡切换Mgr& pad = Pad("StageTrigger");
  EXPECT_TRUE(pad.读条->gameObject().activeSelf());
  // One second of the 2.5 fills 0.4 of the bar. The tolerance of 0.05 equals an eighth of a
  // second, enough for a few frames of delay.
  EXPECT_NEAR(pad.读条->fillAmount(), 1 / 2.5f, 0.05f);
  EXPECT_EQ(Open<Panel关卡选择面板>(), nullptr);
  // Brings the stay to 2.6 seconds, just past the 2.5 needed.
  StepSeconds(1.6f);
  EXPECT_NE(WaitFor<Panel关卡选择面板>(), nullptr);
  EXPECT_EQ(wl::Time::timeScale(), 0);
}

TEST_F(StagePadsTest, SteppingOffEarlyEmptiesTheBar) {
  StandAt(kStageTriggerAt);
  StepSeconds(2);
  StandAt({0, 0});
  Step(5);
  关卡切换Mgr& pad = Pad("StageTrigger");
  EXPECT_EQ(pad.timerjishiqi, 0);
  EXPECT_FALSE(pad.读条->gameObject().activeSelf());
  StandAt(kStageTriggerAt);
  // The two stays add up to four seconds, but neither reaches 2.5 alone, so the choice stays
  // closed only if the first stay was forgotten.
  StepSeconds(2);
  EXPECT_EQ(Open<Panel关卡选择面板>(), nullptr) << "the wait starts over";
}

TEST_F(StagePadsTest, TheChoiceRaisesTheMonsterLevelAndHidesLowerAtLevelOne) {
  ASSERT_EQ(Data().Playerinfo().EnmeyLV当前关卡怪物等级, 1);
  UIManager::GetInstance().ShowPanel显示<Panel关卡选择面板>();
  auto* panel = WaitFor<Panel关卡选择面板>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->GetControlUIZJ组件<wl::Button>("btn1")->gameObject().activeSelf());
  // The spawner keeps a level of its own beside the one in the player's record, and a raise has to
  // move both by one.
  const int spawnerLevel = EnemyMgr生成管理器::GetInstance()->当前怪物等级;
  TapIn(panel, "btn2");
  EXPECT_EQ(Data().Playerinfo().EnmeyLV当前关卡怪物等级, 2);
  EXPECT_EQ(EnemyMgr生成管理器::GetInstance()->当前怪物等级, spawnerLevel + 1);
  EXPECT_EQ(Open<Panel关卡选择面板>(), nullptr);
  EXPECT_EQ(wl::Time::timeScale(), 1);
}

TEST_F(StagePadsTest, ARaiseTheSpawnerRefusesStillClosesTheChoice) {
  // Both copies of the level are set to 20, which is 19 above the hero, so the raise is refused
  // and the record must stay at 20.
  EnemyMgr生成管理器::GetInstance()->当前怪物等级 = 20;  // more than ten above a level-1 hero
  Data().Playerinfo().EnmeyLV当前关卡怪物等级 = 20;
  UIManager::GetInstance().ShowPanel显示<Panel关卡选择面板>();
  auto* panel = WaitFor<Panel关卡选择面板>();
  panel->切换怪物等级(1);
  EXPECT_EQ(Data().Playerinfo().EnmeyLV当前关卡怪物等级, 20);
  EXPECT_EQ(Open<Panel关卡选择面板>(), nullptr);
}

TEST_F(StagePadsTest, TheLevelNeverFallsBelowOne) {
  UIManager::GetInstance().ShowPanel显示<Panel关卡选择面板>();
  auto* panel = WaitFor<Panel关卡选择面板>();
  // Called directly because the button for lowering is hidden at level 1. Unlike a refused raise,
  // this leaves the panel open, so btn3 can still be tapped below.
  panel->切换怪物等级(-1);
  EXPECT_EQ(Data().Playerinfo().EnmeyLV当前关卡怪物等级, 1);
  EXPECT_EQ(Open<Panel关卡选择面板>(), panel) << "the screen stays";
  TapIn(panel, "btn3");
  EXPECT_TRUE(TipShown("在当前关挂机,刷怪等级为:1"));
}

TEST_F(StagePadsTest, ThePortalOpensAndItsMapSwitchLoadsTheChosenStage) {
  auto* swirl = wl::GameObject::Find("Swirl")->GetComponent<wl::Animator>();
  EXPECT_FALSE(swirl->GetBool("isOn"));
  EXPECT_EQ(swirl->currentState(), "关");
  StandAt(kPortalAt);
  StepSeconds(2.6f);
  EXPECT_TRUE(swirl->GetBool("isOn"));
  EXPECT_EQ(swirl->currentState(), "开");
  auto* panel = WaitFor<Panel地图切换面板>();
  ASSERT_NE(panel, nullptr);
  TapIn(panel, "btn2");
  // Loading takes some frames, so this steps until the new stage is active, 30 frames at most. The
  // swirl and panel pointers belong to the old stage and must not be used from here on.
  for (int i = 0; i < 30 && wl::SceneManager::ActiveSceneName() != "S1002"; ++i) Step();
  EXPECT_EQ(wl::SceneManager::ActiveSceneName(), "S1002");
  Step(3);
  Enter();  // the new stage's login panel holds the game until then
  EXPECT_EQ(wl::Time::timeScale(), 1);
  EXPECT_EQ(Fighter().transform().position().x, 0);
}

}  // namespace
