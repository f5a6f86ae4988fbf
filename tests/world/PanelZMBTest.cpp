// The battle HUD over a stage: entering from the login panel opens it with the save's values,
// and a level-up shows the new level and the experience toward the next one.
#include <gtest/gtest.h>

#include "combat/ZDManger.h"
#include "content/Content.h"
#include "data/GameDateMgr.h"
#include "enemies/EnemyMgr.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "tests/support/game/GameTest.h"
#include "ui/UIManager.h"
#include "world/PanelZMB.h"

namespace {

class PanelZMBTest : public wl::test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterContent();
    ASSERT_TRUE(wl::SceneManager::LoadScene("S1003"));
    Step(3);
    PressKey(wl::Key::Return);  // the login panel's button has the focus
    Step();
    ReleaseKey(wl::Key::Return);
    Step(3);
    hud = UIManager::GetInstance().GetPanel得到面板<PanelZMB>();
    ASSERT_NE(hud, nullptr);
  }
  PanelZMB* hud = nullptr;
  GameDateMgr玩家数据管理& data = GameDateMgr玩家数据管理::GetInstance();
};

TEST_F(PanelZMBTest, OpensWithTheSavesValues) {
  EXPECT_EQ(hud->LvText->text, "lv:1");
  EXPECT_FLOAT_EQ(hud->JYtiao经验条->fillAmount(), 0);
  const float hp = ZDManger玩家战斗数据控制器::GetInstance()->GetPlayerDate玩家战斗数据()->HP_当前生命;
  EXPECT_EQ(hud->HPtext->text, std::to_string(static_cast<int>(hp)));
  const int alive = EnemyMgr生成管理器::GetInstance()->当前数量统计num;
  EXPECT_GT(alive, 0) << "enemies came before the HUD";
  EXPECT_EQ(hud->TipText->text, "当前怪物数量:" + std::to_string(alive) + "\n功勋:100\n");
  EXPECT_EQ(wl::Time::timeScale(), 1) << "play goes on once the player entered";
}

TEST_F(PanelZMBTest, ALevelUpShowsTheNewLevelAndTheExperienceFraction) {
  data.GetChangeJYZ奖励玩家经验值(150);  // 100 for level 2, 50 toward level 3 (which needs 101)
  Step(2);
  EXPECT_EQ(data.Playerinfo().Lv_, 2);
  EXPECT_EQ(hud->LvText->text, "lv:2");
  EXPECT_NEAR(hud->JYtiao经验条->fillAmount(), 50.0f / 101, 1e-5);
}

TEST_F(PanelZMBTest, HealthBelowOneShowsOne) {
  ZDManger玩家战斗数据控制器::GetInstance()->GetPlayerDate玩家战斗数据()->HP_当前生命 = 0.4f;
  hud->更新血条显示(0.02f);
  EXPECT_EQ(hud->HPtext->text, "1");
  EXPECT_FLOAT_EQ(hud->HPtiao->fillAmount(), 0.02f);
}

}  // namespace
