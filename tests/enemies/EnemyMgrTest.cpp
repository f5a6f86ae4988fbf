// The wave spawner: topping up, elites every half target, the boss at the fifth elite, the
// monster level, the spawn area and clearing.
#include <algorithm>
#include <map>

#include "core/EventNames.h"
#include "engine/physics/Shape2D.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

class EnemyMgrTest : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    spawned.clear();
    kill.clear();
    killAll = true;
    lastSeen = -1;
    MakePlayer();
    crowd = MakeCrowd();
    spawner = wl::GameObject::Create("EnemyMgr")->AddComponent<EnemyMgr生成管理器>();
    spawner->Enemy普通预制体 = kEnemy普通预制体;
    spawner->Enemy精英预制体 = kEnemy精英预制体;
    spawner->EnemyBOSS预制体 = kEnemyBOSS预制体;
    spawner->生成范围多边形 = {{-6, -6}, {6, -6}, {6, 6}, {-6, 6}};
  }

  // Every enemy that appeared since the last look, in spawn order.
  void Watch() {
    for (auto& [id, agent] : crowd->Dic_Map壁障物体字典) {
      if (id <= lastSeen) continue;
      lastSeen = id;
      auto* enemy = agent->gameObject().GetComponent<EnemyController显示控制器>();
      spawned.push_back(enemy->GetAddinfo());
      // A boss's death opens the level-up choice, which pauses; bosses hold nothing back anyway.
      if (killAll && enemy->GetAddinfo()->type_类型str != "1003") kill.push_back(enemy);
    }
    for (auto* enemy : kill) enemy->更新敌人血条方法(-1e9f);
    kill.clear();
  }
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) {
      Step();
      Watch();
    }
  }
  // Runs until n normal enemies have appeared.
  void RunUntilNormals(int n) {
    for (int guard = 0; Count("1001") < n && guard < n * 40 + 120; ++guard) {
      Step();
      Watch();
    }
  }
  int Count(const std::string& type) const {
    return static_cast<int>(std::count_if(spawned.begin(), spawned.end(), [&](auto& i) { return i->type_类型str == type; }));
  }
  int LiveOfType(const std::string& type) const {
    int n = 0;
    for (auto& [id, agent] : crowd->Dic_Map壁障物体字典)
      if (agent->gameObject().GetComponent<EnemyController显示控制器>()->GetAddinfo()->type_类型str == type) ++n;
    return n;
  }
  // Normal spawns counted before each elite (or boss), in order.
  std::vector<int> NormalsBefore(const std::string& type) const {
    std::vector<int> out;
    int normals = 0;
    for (auto& info : spawned) {
      if (info->type_类型str == "1001") ++normals;
      else if (info->type_类型str == type) out.push_back(normals);
    }
    return out;
  }

  RVO动态避障测试Manager* crowd = nullptr;
  EnemyMgr生成管理器* spawner = nullptr;
  std::vector<std::shared_ptr<EnemyInfo>> spawned;
  std::vector<EnemyController显示控制器*> kill;
  bool killAll = true;  // normals and elites die as soon as seen, so the target never holds spawning back
  int lastSeen = -1;
};

TEST_F(EnemyMgrTest, ElitesEveryHalfTarget) {
  const struct {
    int target, normals;
    std::vector<int> elitesAfter;  // normal spawns before each elite
  } table[] = {
      {1, 12, {}},
      {2, 4, {1, 2, 3, 4}},
      {6, 12, {3, 6, 9, 12}},
      {7, 12, {3, 6, 9, 12}},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.target);
    SetUp();
    spawner->范围生成普通怪物数量Num = row.target;
    RunUntilNormals(row.normals);
    ASSERT_EQ(Count("1001"), row.normals);
    EXPECT_EQ(NormalsBefore("1002"), row.elitesAfter);
    EXPECT_EQ(Count("1003"), 0);
  }
}

TEST_F(EnemyMgrTest, TargetOfZeroOrLessSpawnsNothing) {
  for (int target : {0, -4}) {
    SetUp();
    spawner->范围生成普通怪物数量Num = target;
    Run(5);
    EXPECT_TRUE(spawned.empty()) << target;
  }
}

// The boss comes with the fifth elite from wave 0, then with every fourth elite; each boss
// restarts the waves at 1 and raises the monster level, which later spawns use.
TEST_F(EnemyMgrTest, BossAtFifthElite) {
  const struct {
    int target;
    std::vector<int> bossesAfter;  // normal spawns before each boss
  } table[] = {{2, {5, 9}}, {4, {10, 18}}, {50, {125, 225}}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.target);
    SetUp();
    EventLog<float> waves(EventName::更新进度条显示);
    spawner->范围生成普通怪物数量Num = row.target;
    RunUntilNormals(row.bossesAfter.back());
    Run(0.1f);
    EXPECT_EQ(NormalsBefore("1003"), row.bossesAfter);
    EXPECT_EQ(NormalsBefore("1002").size(), 9u);  // five elites, then four more
    // Elite waves 1..5, the boss 5, then elites 2..5 and the boss 5.
    EXPECT_EQ(waves.values(), (std::vector<float>{1, 2, 3, 4, 5, 5, 2, 3, 4, 5, 5}));
    EXPECT_EQ(spawner->当前怪物波次, 1);
    EXPECT_EQ(spawner->当前怪物等级, 3);
    EXPECT_EQ(GameDateMgr玩家数据管理::GetInstance().Playerinfo().EnmeyLV当前关卡怪物等级, 3);
    // The first boss is of the stage's starting level, the next one of the raised level.
    std::vector<int> bossLevels;
    for (auto& info : spawned)
      if (info->type_类型str == "1003") bossLevels.push_back(info->Lv_等级_int);
    EXPECT_EQ(bossLevels, (std::vector<int>{1, 2}));
  }
}

TEST_F(EnemyMgrTest, FullStageWaitsForANormalDeath) {
  killAll = false;
  spawner->范围生成普通怪物数量Num = 4;
  Run(5);
  ASSERT_EQ(LiveOfType("1001"), 4);
  ASSERT_EQ(LiveOfType("1002"), 2);
  EXPECT_EQ(spawner->GetEnemy_num当前数量统计(), 4);

  auto first = [&](const std::string& type) {
    for (auto& [id, agent] : crowd->Dic_Map壁障物体字典) {
      auto* enemy = agent->gameObject().GetComponent<EnemyController显示控制器>();
      if (enemy->GetAddinfo()->type_类型str == type) return enemy;
    }
    return static_cast<EnemyController显示控制器*>(nullptr);
  };
  first("1002")->更新敌人血条方法(-1e9f);
  Run(3);
  EXPECT_EQ(LiveOfType("1002"), 1);
  EXPECT_EQ(Count("1001"), 4);

  first("1001")->更新敌人血条方法(-1e9f);
  Run(1);
  EXPECT_EQ(Count("1001"), 5);
  EXPECT_EQ(LiveOfType("1001"), 4);
  EXPECT_EQ(spawner->GetEnemy_num当前数量统计(), 4);
}

// Filling at start spawns the whole target in the first top-up (with its elite), then the
// stage refills one per interval as usual.
TEST_F(EnemyMgrTest, FillBringsTheTargetAtOnce) {
  killAll = false;
  spawner->is开局补满 = true;
  spawner->范围生成普通怪物数量Num = 40;
  Step(2);
  EXPECT_EQ(LiveOfType("1001"), 40);
  EXPECT_EQ(spawner->GetEnemy_num当前数量统计(), 40);
  EXPECT_EQ(LiveOfType("1002"), 2);  // after the 20th and the 40th normal spawn
  Watch();
  int killed = 0;
  for (auto& [id, agent] : crowd->Dic_Map壁障物体字典) {
    auto* enemy = agent->gameObject().GetComponent<EnemyController显示控制器>();
    if (killed < 3 && enemy->GetAddinfo()->type_类型str == "1001") {
      kill.push_back(enemy);
      ++killed;
    }
  }
  Watch();
  Run(0.6f);
  EXPECT_EQ(Count("1001"), 41);  // one refill per half second, not three at once
  Run(1.0f);
  EXPECT_EQ(Count("1001"), 43);
}

TEST_F(EnemyMgrTest, SavedLevelZeroStartsAtOne) {
  auto& save = GameDateMgr玩家数据管理::GetInstance().Playerinfo();
  save.EnmeyLV当前关卡怪物等级 = 0;
  Run(1);
  ASSERT_FALSE(spawned.empty());
  EXPECT_EQ(spawned.front()->Lv_等级_int, 1);
  spawner->Change当前怪物等级(1);
  EXPECT_EQ(spawner->当前怪物等级, 2);
  EXPECT_EQ(save.EnmeyLV当前关卡怪物等级, 1);
}

TEST_F(EnemyMgrTest, MonsterLevelOnlyChangesWithinTenOfThePlayer) {
  const struct {
    float playerLevel;
    int monsterLevel, change, expected;
  } table[] = {
      {3, 13, 1, 14},  {3, 14, 1, 14}, {3, 14, -1, 14}, {3, 12, -1, 11},
      {20, 5, -1, 4},  {20, 30, 1, 31},
  };
  auto& save = GameDateMgr玩家数据管理::GetInstance().Playerinfo();
  for (const auto& row : table) {
    SCOPED_TRACE(testing::Message() << row.playerLevel << " " << row.monsterLevel << " " << row.change);
    save.Lv_ = row.playerLevel;
    save.EnmeyLV当前关卡怪物等级 = row.monsterLevel;
    spawner->当前怪物等级 = row.monsterLevel;
    spawner->Change当前怪物等级(row.change);
    EXPECT_EQ(spawner->当前怪物等级, row.expected);
    EXPECT_EQ(save.EnmeyLV当前关卡怪物等级, row.expected);
  }
}

TEST_F(EnemyMgrTest, CloseStopsAndRestartsKeepingWaveAndCounter) {
  spawner->范围生成普通怪物数量Num = 10;  // an elite every 5 normals
  Run(1.6f);
  spawner->Close关闭刷怪(1);
  const size_t before = spawned.size();
  Run(3);
  EXPECT_EQ(spawned.size(), before);

  GameDateMgr玩家数据管理::GetInstance().Playerinfo().EnmeyLV当前关卡怪物等级 = 7;
  const int counter = spawner->生成普通怪物统计;
  ASSERT_GT(counter, 0);
  spawner->Close关闭刷怪(0);
  RunUntilNormals(Count("1001") + 5 - counter);
  // The restarted routine re-reads the saved level; the elite still comes after 5 normals in all.
  EXPECT_EQ(spawned.back()->type_类型str, "1002");
  EXPECT_EQ(spawned.back()->Lv_等级_int, 7);
}

TEST_F(EnemyMgrTest, ClearRemovesEveryEnemy) {
  killAll = false;
  spawner->范围生成普通怪物数量Num = 6;
  Run(4);
  ASSERT_FALSE(crowd->Dic_Map壁障物体字典.empty());
  spawner->ClaerAll清空所有敌人();
  EXPECT_EQ(spawner->GetEnemy_num当前数量统计(), 0);
  EXPECT_TRUE(crowd->Dic_Map壁障物体字典.empty());
  spawner->Close关闭刷怪(1);
  Step(2);
  EXPECT_EQ(Sim().getNumAgents(), 0);
  EXPECT_TRUE(wl::GameObject::FindGameObjectsWithTag("Enemy").empty());
}

TEST_F(EnemyMgrTest, SpawnPointsLieInTheArea) {
  // An L shape, placed by the manager's own transform.
  spawner->生成范围多边形 = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
  spawner->transform().SetPosition({10, -3, 0});
  wl::Shape2D area;
  for (wl::Vec2 p : spawner->生成范围多边形) area.points.push_back(p + wl::Vec2{10, -3});
  for (int i = 0; i < 300; ++i) {
    const wl::Vec2 p = spawner->Get矩形范围随机点();
    ASSERT_TRUE(area.Contains(p)) << p.x << "," << p.y;
  }
}

// An area without inside (flat, or not set) must not hang the spawner.
TEST_F(EnemyMgrTest, FlatAreaStillGivesAPoint) {
  spawner->生成范围多边形 = {{0, 0}, {2, 0}, {4, 0}};
  const wl::Vec2 p = spawner->Get矩形范围随机点();
  EXPECT_FLOAT_EQ(p.y, 0);
  spawner->生成范围多边形.clear();
  spawner->transform().SetPosition({3, 4, 0});
  EXPECT_EQ(spawner->Get矩形范围随机点(), (wl::Vec2{3, 4}));
}

}  // namespace
}  // namespace enemy_test
