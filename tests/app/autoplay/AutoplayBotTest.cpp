// The bot on its own, on a stage: it walks the player about through the joystick event and
// stays off the border, and it answers the level-up choice, which pauses play until it is
// closed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/autoplay/AutoplayBackend.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplayPanels.h"
#include "content/Content.h"
#include "content/StageLayout.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/TimerManager.h"
#include "data/GameDateMgr.h"
#include "enemies/EnemyMgr.h"
#include "skills/CellSJ.h"
#include "skills/PanelWJ.h"
#include "enemies/RVO/RvoSimulator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "tests/support/game/GameTest.h"
#include "ui/UIManager.h"
#include "world/PanelZMB.h"

namespace {

class AutoplayBotTest : public wl::test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RVO::RVO动态避障器管理器Mgr::Instance().Clear();
    GameDateMgr玩家数据管理::GetInstance().is等待玩完成家天赋选取 = false;
    wl::Random::Seed(3);
    RegisterContent();
  }
  // Every frame's input comes from feed, as in an autoplay run.
  static void Drive(std::function<void()> feed) {
    wl::Engine::Get().SetBackend(std::make_unique<AutoplayBackend>(std::make_unique<wl::HeadlessBackend>(), feed));
  }
};

TEST_F(AutoplayBotTest, WalksThePlayerAboutInsideTheBorder) {
  const StageLayout& stage = *FindStageLayout("S1003");
  AutoplayBot bot(5, stage.WalkHalf());
  Drive([&bot] { bot.Feed(); });
  ASSERT_TRUE(wl::SceneManager::LoadScene("S1003"));
  EnemyMgr生成管理器::GetInstance()->范围生成普通怪物数量Num = 0;  // nobody to fight: it wanders
  wl::GameObject* player = wl::GameObject::FindWithTag("Player");
  ASSERT_NE(player, nullptr);

  float farthest = 0;
  for (int second = 0; second < 20; ++second) {
    Step(60);
    const wl::Vec2 p = player->transform().position().xy();
    farthest = std::max(farthest, p.Magnitude());
    ASSERT_LT(std::fabs(p.x), stage.WalkHalf().x);
    ASSERT_LT(std::fabs(p.y), stage.WalkHalf().y);
  }
  EXPECT_GT(farthest, 5);
}

TEST_F(AutoplayBotTest, AnswersTheLevelUpChoiceSoPlayGoesOn) {
  AutoplayPanels panels;
  Drive([&panels] { panels.Feed(); });
  ASSERT_TRUE(wl::SceneManager::LoadScene("S1003"));
  Step(20);  // the game stands still until the bot has entered from the login panel
  ASSERT_NE(UIManager::GetInstance().GetPanel得到面板<PanelZMB>(), nullptr);
  ASSERT_EQ(wl::Time::timeScale(), 1);
  auto& save = GameDateMgr玩家数据管理::GetInstance();
  save.GetChangeJYZ奖励玩家经验值(100);  // exactly one level
  Step(10);
  ASSERT_EQ(wl::Time::timeScale(), 0) << "the choice is open and has paused play";
  Step(120);
  EXPECT_EQ(wl::Time::timeScale(), 1);
  EXPECT_EQ(save.Playerinfo().Lv_, 2);
  EXPECT_FALSE(save.is等待玩完成家天赋选取);
  EXPECT_LT(save.Playerinfo().gx杀敌功勋点0 + save.Playerinfo().gx杀敌功勋点1, 100) << "it bought a card";
}

TEST_F(AutoplayBotTest, BuysTheCheapestCardTheMeritReaches) {
  AutoplayPanels panels;
  Drive([&panels] { panels.Feed(); });
  ASSERT_TRUE(wl::SceneManager::LoadScene("S1003"));
  Step(5);
  auto& save = GameDateMgr玩家数据管理::GetInstance();
  save.GetChangeJYZ奖励玩家经验值(100);
  Step(3);
  auto* panel = UIManager::GetInstance().GetPanel得到面板<PanelWJ随机成长技能面板>();
  ASSERT_NE(panel, nullptr);
  std::vector<std::shared_ptr<Jninfo玩家成长技能信息>> offered;
  for (const auto& card : panel->ListCell)
    if (auto* cell = card ? card->GetComponent<Cell随机成长技能>() : nullptr) offered.push_back(cell->Addinfo);
  ASSERT_GE(offered.size(), 3u);
  ASSERT_TRUE(offered[0] != offered[1] && offered[1] != offered[2] && offered[0] != offered[2]);
  // The middle card is the cheapest; the merit reaches it and nothing dearer.
  const int levels[] = {6, 3, 5};
  for (int i = 0; i < 3; ++i) offered[i]->Lv_int = levels[i];
  for (size_t i = 3; i < offered.size(); ++i) offered[i]->Lv_int = 9;
  const float price = Cell随机成长技能::Get技能价格(3);
  save.Playerinfo().gx杀敌功勋点0 = price + 1;
  save.Playerinfo().gx杀敌功勋点1 = 0;
  Step(120);
  EXPECT_EQ(offered[1]->Lv_int, 4) << "the cheapest card was bought";
  EXPECT_EQ(offered[0]->Lv_int, 6);
  EXPECT_EQ(offered[2]->Lv_int, 5);
  EXPECT_NEAR(save.Playerinfo().gx杀敌功勋点0 + save.Playerinfo().gx杀敌功勋点1, 1.0f, 1e-3f);
  EXPECT_EQ(wl::Time::timeScale(), 1);
}

}  // namespace
