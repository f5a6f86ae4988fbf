// Switching stages: the teardown leaves nothing of the old stage (enemies, timers, pooled
// objects, panels, subscriptions) and the player at the origin; the next stage loads with its
// completion callback after its objects exist.
#include <gtest/gtest.h>

#include "combat/TipsMgr.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/TimerManager.h"
#include "enemies/EnemyMgr.h"
#include "enemies/RVOManager.h"
#include "engine/World.h"
#include "tests/world/StageFlowFixture.h"
#include "world/MapManger.h"
#include "world/PanelZT.h"

namespace {

class MapMangerTest : public world_test::StageFlowFixture {
 protected:
  // A stage in full swing: enemies about, a timer ticking, a pooled object lent out and one
  // idle, a panel open, the hero away from the origin.
  void PlayAWhile() {
    EnemyMgr生成管理器::GetInstance()->范围生成普通怪物数量Num = 20;
    StepSeconds(3);
    TimerManager::GetInstance().Add_Time_Interval添加计时器(1, ticker, nullptr, -1, E_Timer::isRepeat重复);
    wl::GameObject* lent = PoolMgr::GetInstance().GetObjAndfatherObj(TipsMgr::kPath飘字提示, nullptr);
    lentOut = lent;
    PoolMgr::GetInstance().PushObject(PoolMgr::GetInstance().GetObjAndfatherObj(TipsMgr::kPath飘字提示, nullptr));
    UIManager::GetInstance().ShowPanel显示<PanelZT游戏暂停面板>();
    Step(3);
    Fighter().更新玩家坐标(3, 4);
  }

  Action<> ticker{[] {}};
  wl::Ref<wl::GameObject> lentOut;
};

TEST_F(MapMangerTest, TheTeardownLeavesNothingOfTheOldStage) {
  PlayAWhile();
  ASSERT_GT(RVO动态避障测试Manager::GetInstance()->Dic_Map壁障物体字典.size(), 0u);
  ASSERT_FALSE(TimerManager::GetInstance().Dic_Tiemr字典.empty());
  ASSERT_FALSE(PoolMgr::GetInstance().poolDic.empty());
  ASSERT_FALSE(UIManager::GetInstance().Panel_Dic.empty());
  ASSERT_FALSE(EventCenter事件监听::GetInstance().EventDic.empty());
  wl::GameObject* player = &Fighter().gameObject();

  MapManger::Claer切换场景清空所有事件();

  EXPECT_EQ(RVO动态避障测试Manager::GetInstance()->Dic_Map壁障物体字典.size(), 0u);
  EXPECT_EQ(EnemyMgr生成管理器::GetInstance()->GetEnemy_num当前数量统计(), 0);
  EXPECT_TRUE(TimerManager::GetInstance().Dic_Tiemr字典.empty());
  EXPECT_TRUE(PoolMgr::GetInstance().poolDic.empty());
  EXPECT_TRUE(UIManager::GetInstance().Panel_Dic.empty());
  EXPECT_TRUE(EventCenter事件监听::GetInstance().EventDic.empty());
  EXPECT_EQ(player->transform().position().x, 0);
  EXPECT_EQ(player->transform().position().y, 0);

  StepSeconds(2);  // the old stage lives on until the next loads; it must not spawn meanwhile
  EXPECT_EQ(RVO动态避障测试Manager::GetInstance()->Dic_Map壁障物体字典.size(), 0u);
}

TEST_F(MapMangerTest, TheNextStageLoadsAndItsCallbackSeesItsObjects) {
  PlayAWhile();
  bool called = false;
  bool sawNewStage = false;
  MapManger::LoadSceneAsyn("S1002", [&] {
    called = true;
    sawNewStage = wl::SceneManager::ActiveSceneName() == "S1002" && ZDManger玩家战斗数据控制器::GetInstance();
  });
  EXPECT_FALSE(called);
  for (int i = 0; i < 30 && !called; ++i) Step();
  EXPECT_TRUE(called);
  EXPECT_TRUE(sawNewStage);
  EXPECT_EQ(MapManger::当前加载(), nullptr);
  EXPECT_FALSE(lentOut) << "a pooled object handed out before the switch is gone with the old stage";
}

TEST_F(MapMangerTest, LiveObjectsComeBackToTheSameCountAfterRepeatedSwitches) {
  std::vector<size_t> counts;
  for (const char* stage : {"S1001", "S1002", "S1001", "S1002"}) {
    PlayAWhile();
    MapManger::LoadSceneAsyn(stage);
    Step(5);
    counts.push_back(wl::World::Get().LiveObjectCount());
  }
  EXPECT_EQ(counts[0], counts[2]);
  EXPECT_EQ(counts[1], counts[3]);
}

TEST_F(MapMangerTest, TheDefaultStageAfterADeletedCharacterIsS1003) {
  MapManger::LoadSceneAsyn("S1001");
  Step(5);
  ASSERT_EQ(wl::SceneManager::ActiveSceneName(), "S1001");
  MapManger::LoadScene加载默认场景();
  Step(5);
  EXPECT_EQ(wl::SceneManager::ActiveSceneName(), "S1003");
}

}  // namespace
