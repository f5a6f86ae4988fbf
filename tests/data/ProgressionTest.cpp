/*
 * Tests the player's growth in GameDateMgr玩家数据管理: experience and its daily cap, merit in two
 * shares, game speed and quitting. An award adds experience, and a routine that runs on frames
 * then raises the level, so tests call Step before they look at it. After a level, is等待玩完成家天赋选取
 * holds back the next one until the choice is closed. The manager is shared by all tests, so the
 * fixture loads its data and clears that flag first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/LevelUpPanels.h"
#include "core/Action.h"
#include "core/EventCenter.h"
#include "data/GameDateMgr.h"
#include "enemies/RVO/RvoSimulator.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "skills/PanelWJ.h"
#include "tests/support/game/GameTest.h"
#include "ui/UIManager.h"

namespace {
class ProgressionTest : public wl::test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    data.Init初始化数据方法();
    data.is等待玩完成家天赋选取 = false;
    EventCenter事件监听::GetInstance().AddEventListener<>(EventName::更新等级显示, countLevels);
  }
  void TearDown() override {
    // The event centre outlives the fixture and countLevels captures this, so a listener left
    // behind would be called on a destroyed object.
    EventCenter事件监听::GetInstance().RemoveEventListener<>(EventName::更新等级显示, countLevels);
    GameTest::TearDown();
  }
  // The level-up choice closing, as the choice panel does it.
  void CloseChoice() { data.is等待玩完成家天赋选取 = false; }

  // Must stay above player, which is initialized from it. player is bound before SetUp calls
  // Init初始化数据方法, so these tests rely on loading to fill the same record rather than replace it.
  GameDateMgr玩家数据管理& data = GameDateMgr玩家数据管理::GetInstance();
  Playerinfo& player = data.Playerinfo();
  int levelEvents = 0;
  Action<> countLevels{[this] { ++levelEvents; }};
};
}  // namespace

TEST_F(ProgressionTest, EachLevelNeedsItsThreshold) {
  const struct { float lv, needed; } cases[] = {{1, 100}, {2, 101}, {3, 111.3137f}, {10, 2287}, {61, 1673228.9f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(GameDateMgr玩家数据管理::Get升级所需经验值(c.lv), c.needed, c.needed * 1e-5f) << c.lv;
    player.Lv_ = c.lv;
    player.jyz_ = 0;
    // Cleared because an award at level 61 is halved once the day's total reaches the cap. That
    // cap is about 2.55 million, so the 1.67 million needed here still counts in full.
    player.Day_jyz今天获取的经验值统计 = 0;
    const float justShort = c.needed * (1 - 1e-4f);
    data.GetChangeJYZ奖励玩家经验值(justShort);
    Step(3);
    EXPECT_EQ(player.Lv_, c.lv) << "short of the threshold at level " << c.lv;
    // For level 1 the first award is 99.99 and this one 0.011. The small excess absorbs float
    // rounding, which is why the rest is compared with a tolerance.
    data.GetChangeJYZ奖励玩家经验值(c.needed - justShort + c.needed * 1e-5f);
    Step(3);
    EXPECT_EQ(player.Lv_, c.lv + 1) << "at the threshold of level " << c.lv;
    EXPECT_NEAR(player.jyz_, 0, c.needed * 1e-4f);
    CloseChoice();
  }
}

TEST_F(ProgressionTest, AboveLevelSixtyAwardsAreHalvedOnceTheCapIsReached) {
  // Reaching the cap exactly is enough: at level 61 and 0 over, 10 becomes 5, while 1000 below it
  // stays 10. Level 60 keeps all 10 even 1000 over.
  const struct {
    float lv;
    float totalOverCap;  // running total minus the cap of that level
    float award, added;
  } cases[] = {
      {61, 1000, 10, 5}, {61, 0, 10, 5}, {61, -1000, 10, 10}, {60, 1000, 10, 10}, {80, 1, 10, 5},
  };
  for (const auto& c : cases) {
    player.Lv_ = c.lv;
    player.jyz_ = 0;
    // The cap depends on the level, so Lv_ has to be set before it is read.
    player.Day_jyz今天获取的经验值统计 = data.Get玩家每天经验值上限() + c.totalOverCap;
    const float totalBefore = player.Day_jyz今天获取的经验值统计;
    data.GetChangeJYZ奖励玩家经验值(c.award);
    EXPECT_FLOAT_EQ(player.jyz_, c.added) << "level " << c.lv << ", " << c.totalOverCap << " over the cap";
    EXPECT_FLOAT_EQ(player.Day_jyz今天获取的经验值统计 - totalBefore, c.added);
  }
  player.Lv_ = 61;
  EXPECT_NEAR(data.Get玩家每天经验值上限(), 1.5214896f * std::pow(60.0f, 3.5f) + 100, 1);
}

TEST_F(ProgressionTest, LevelsComeOneAtATimeEachWithItsOwnChoice) {
  // Pays for levels 1, 2 and 3 and leaves 5, too little for a fourth.
  const float threeLevels = 100 + 101 + 111.3137f + 5;
  const struct {
    const char* how;
    int awards;
  } cases[] = {{"one award", 1}, {"three awards at once", 3}};
  for (const auto& c : cases) {
    player.Lv_ = 1;
    player.jyz_ = 0;
    levelEvents = 0;
    // All awards arrive before a frame runs; three of about 105.77 must level exactly as one of
    // 317.31 does.
    for (int i = 0; i < c.awards; ++i) data.GetChangeJYZ奖励玩家经验值(threeLevels / c.awards);
    for (int level = 2; level <= 4; ++level) {
      Step(5);
      EXPECT_EQ(player.Lv_, level) << c.how << ": the next level waits for the open choice";
      EXPECT_EQ(levelEvents, level - 1) << c.how;
      EXPECT_TRUE(data.is等待玩完成家天赋选取);
      CloseChoice();
    }
    Step(5);
    EXPECT_EQ(player.Lv_, 4) << c.how;
    EXPECT_FALSE(data.is等待玩完成家天赋选取) << c.how << ": no choice without a level";
    EXPECT_NEAR(player.jyz_, 5, 0.01f);
  }
}

TEST_F(ProgressionTest, EachLevelOpensTheChoiceAndTheNextWaitsForItToClose) {
  // With the panels registered a real choice opens, and its own closing, not CloseChoice, has to
  // release the next level and restore the time scale.
  RegisterLevelUpPanels();
  player.Lv_ = 1;
  player.jyz_ = 0;
  data.GetChangeJYZ奖励玩家经验值(100 + 101 + 1);
  auto openChoice = [] { return UIManager::GetInstance().GetPanel得到面板<PanelWJ随机成长技能面板>(); };
  for (int level = 2; level <= 3; ++level) {
    Step(5);
    ASSERT_NE(openChoice(), nullptr) << "the choice of level " << level;
    EXPECT_EQ(player.Lv_, level);
    EXPECT_EQ(wl::Time::timeScale(), 0) << "the open choice pauses the game";
    openChoice()->关闭面板执行();
  }
  Step(5);
  EXPECT_EQ(openChoice(), nullptr);
  EXPECT_EQ(player.Lv_, 3);
  EXPECT_EQ(wl::Time::timeScale(), 1);
}

TEST_F(ProgressionTest, MeritChangesAndSplitsInTwoRandomShares) {
  const struct {
    float share0, share1, change, total;
  } cases[] = {
      {50, 0, -50, 0}, {0, 0, 30, 30}, {20, 20, -40, 0}, {60, 40, 0.5f, 100.5f}, {40, 10, -60, 50},
  };
  for (const auto& c : cases) {
    player.gx杀敌功勋点0 = c.share0;
    player.gx杀敌功勋点1 = c.share1;
    data.GetChangegx杀敌功勋点方法(c.change);
    // The split is random, so only the sum can be predicted. A spend may exceed either share, as
    // 40 out of 20 and 20 does.
    EXPECT_NEAR(player.gx杀敌功勋点0 + player.gx杀敌功勋点1, c.total, 1e-3f) << c.change;
    EXPECT_GE(player.gx杀敌功勋点0, 0);
    EXPECT_GE(player.gx杀敌功勋点1, 0);
  }
  // A refused spend leaves the shares exactly as they were.
  player.gx杀敌功勋点0 = 7;
  player.gx杀敌功勋点1 = 3;
  // 10.5 is more than the 7 + 3 available, so nothing may be taken.
  data.GetChangegx杀敌功勋点方法(-10.5f);
  EXPECT_EQ(player.gx杀敌功勋点0, 7);
  EXPECT_EQ(player.gx杀敌功勋点1, 3);
  // The split is drawn anew on every change.
  float firstShares[2];
  for (int seed = 0; seed < 2; ++seed) {
    wl::Random::Seed(seed + 11);
    player.gx杀敌功勋点0 = 0;
    player.gx杀敌功勋点1 = 0;
    data.GetChangegx杀敌功勋点方法(30);
    firstShares[seed] = player.gx杀敌功勋点0;
  }
  EXPECT_NE(firstShares[0], firstShares[1]);
}

TEST_F(ProgressionTest, PauseAndResumeWithTheChosenSpeed) {
  auto& crowd = RVO::RVO动态避障器管理器Mgr::Instance();
  const struct {
    int T;
    float speed, scale, crowdStep;
  } cases[] = {
      {0, 1.5f, 0, 0},     {1, 1.5f, 1.5f, 0.25f}, {1, 1, 1, 0.25f},
      {1, 0.5f, 1, 0.25f}, {2, 1, 2, 0.1f},        {2, 2.5f, 2.5f, 0.1f},
  };
  for (const auto& c : cases) {
    // No case expects 0.7, so a scale left untouched would show. The results follow the larger of
    // T and the chosen speed, except that T 0 gives 0: T 1 with 0.5 runs at 1, T 2 with 2.5 at
    // 2.5.
    wl::Time::SetTimeScale(0.7f);
    crowd.setTimeStep(0.1f);
    player.is设置当前游戏速度 = c.speed;
    data.ZT_Game_开始or暂停游戏方法(c.T);
    EXPECT_FLOAT_EQ(wl::Time::timeScale(), c.scale) << "T " << c.T << ", speed " << c.speed;
    EXPECT_FLOAT_EQ(crowd.getTimeStep(), c.crowdStep) << "T " << c.T << ", speed " << c.speed;
  }
}

TEST_F(ProgressionTest, PausedLevelUpsWaitForNothingButTheChoice) {
  // The level-up routine runs on frames, so a paused game (the open choice pauses it) still levels.
  data.ZT_Game_开始or暂停游戏方法(0);
  player.Lv_ = 1;
  player.jyz_ = 0;
  data.GetChangeJYZ奖励玩家经验值(100);
  Step(2);
  EXPECT_EQ(player.Lv_, 2);
}

TEST_F(ProgressionTest, QuitSavesFirst) {
  player.Lv_ = 12;
  data.TC_Game_Exit_退出游戏方法();
  EXPECT_TRUE(wl::Engine::Get().quitRequested());
  // Loads from the files again; without the save on quitting, the level would come back as 1.
  data.Init初始化数据方法();
  EXPECT_EQ(data.Playerinfo().Lv_, 12);
}
