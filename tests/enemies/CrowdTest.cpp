// The crowd: a thousand enemies walking to the player and half of them removed, the goal that
// shrinks near the player, the pause, ids across scenes, obstacles and the picture's facing.
#include <cmath>
#include <set>

#include "data/GameDateMgr.h"
#include "enemies/Obstacled.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

class CrowdTest : public EnemyFixture {
 protected:
  static float MeanDistance(const RVO动态避障测试Manager& crowd, wl::Vec2 to) {
    float sum = 0;
    for (auto& [id, agent] : crowd.Dic_Map壁障物体字典) sum += (agent->transform().position().xy() - to).Magnitude();
    return sum / static_cast<float>(crowd.Dic_Map壁障物体字典.size());
  }
  // Simulator, record and scene agree: every recorded agent is live, sits where its enemy is and
  // carries its id; nothing else is simulated.
  static void ExpectAgreement(const RVO动态避障测试Manager& crowd) {
    EXPECT_EQ(crowd.Validate(), "");
    EXPECT_EQ(Sim().getNumAgents(), static_cast<int>(crowd.Dic_Map壁障物体字典.size()));
    EXPECT_EQ(wl::GameObject::FindGameObjectsWithTag("Enemy").size(), crowd.Dic_Map壁障物体字典.size());
    for (auto& [id, agent] : crowd.Dic_Map壁障物体字典) {
      ASSERT_TRUE(agent) << id;
      EXPECT_EQ(agent->sid, id);
      EXPECT_TRUE(agent->gameObject().activeInHierarchy());
      const RVO::Vector2 p = Sim().getAgentPosition(id);
      EXPECT_FLOAT_EQ(p.x, agent->transform().position().x) << id;
      EXPECT_FLOAT_EQ(p.y, agent->transform().position().y) << id;
    }
  }
};

TEST_F(CrowdTest, ThousandEnemiesWalkToThePlayerAndHalfAreRemoved) {
  MakePlayer({0, 0});
  auto* crowd = MakeCrowd();
  Step();
  wl::Rng rng(7);
  for (int i = 0; i < 1000; ++i) {
    const float angle = rng.Range(0.0f, 2 * wl::kPi), radius = rng.Range(8.0f, 20.0f);
    ASSERT_NE(SpawnInCrowd(*crowd, Info(1001, 50), {std::cos(angle) * radius, std::sin(angle) * radius}), nullptr);
  }
  Step();
  const float before = MeanDistance(*crowd, {0, 0});
  Step(240);
  EXPECT_LT(MeanDistance(*crowd, {0, 0}), before - 1.5f);
  ExpectAgreement(*crowd);

  std::vector<int> doomed;
  for (auto& [id, agent] : crowd->Dic_Map壁障物体字典)
    if (id % 2 == 0) doomed.push_back(id);
  ASSERT_EQ(doomed.size(), 500u);
  for (int id : doomed) {
    const RVO::Vector2 p = Sim().getAgentPosition(id);
    crowd->DeleteAgent删除物体({p.x, p.y});
  }
  EXPECT_EQ(crowd->Dic_Map壁障物体字典.size(), 500u);
  for (int id : doomed) EXPECT_FALSE(crowd->Dic_Map壁障物体字典.contains(id)) << id;
  EXPECT_EQ(IdleInPool(kEnemy普通预制体), 500);
  Step(30);
  ExpectAgreement(*crowd);
  EXPECT_EQ(IdleInPool(kEnemy普通预制体), 500);
}

// The count of enemies alive is kept, not walked: it follows placements, deaths (announced
// once each, also for a pooled enemy placed again), removals of the living and the dead, and
// clearing.
TEST_F(CrowdTest, AliveCountAndDeathNoticesFollowTheRecord) {
  MakePlayer({0, 0});
  auto* crowd = MakeCrowd();
  Step();
  EventLog<EnemyController显示控制器*> deaths(EventName::敌人死亡);
  std::vector<EnemyController显示控制器*> enemies;
  for (int i = 0; i < 6; ++i) enemies.push_back(SpawnInCrowd(*crowd, Info(1001 + i % 3, 5), {10.0f + 2 * i, 10}));
  Step();
  EXPECT_EQ(crowd->AliveCount(), 6);

  enemies[0]->更新敌人血条方法(-1e9f);
  enemies[0]->OnDestroy单位死亡后执行方法();
  enemies[1]->OnDestroy单位死亡后执行方法();
  EXPECT_EQ(crowd->AliveCount(), 4);
  EXPECT_EQ(deaths.values(), (std::vector<EnemyController显示控制器*>{enemies[0], enemies[1]}));
  EXPECT_EQ(crowd->Validate(), "");
  Step(10);  // the dead leave the record for the pool
  EXPECT_EQ(crowd->AliveCount(), 4);
  EXPECT_EQ(crowd->Validate(), "");

  const wl::Vec3 living = enemies[2]->transform().position();
  crowd->DeleteAgent删除物体(living.xy());  // a living one taken off
  EXPECT_EQ(crowd->AliveCount(), 3);
  EXPECT_EQ(crowd->Validate(), "");

  // From the pool again, then killed again: counted in and off once more.
  auto* again = SpawnInCrowd(*crowd, Info(1001, 5), {-10, -10});
  EXPECT_EQ(crowd->AliveCount(), 4);
  again->OnDestroy单位死亡后执行方法();
  EXPECT_EQ(crowd->AliveCount(), 3);
  EXPECT_EQ(deaths.values().size(), 3u);

  // An enemy outside the record is not the crowd's to count.
  MakeEnemy(Info(1001, 5), {30, 30})->OnDestroy单位死亡后执行方法();
  EXPECT_EQ(deaths.values().size(), 3u);
  EXPECT_EQ(crowd->Validate(), "");

  crowd->ClaerAll清空所有敌人();
  EXPECT_EQ(crowd->AliveCount(), 0);
  EXPECT_EQ(crowd->Validate(), "");
}

// Within one unit of the player the goal is the remaining distance, so the preferred velocity
// shrinks with it; farther away it keeps full length.
TEST_F(CrowdTest, GoalShortensWithinOneUnit) {
  const float table[] = {0.25f, 0.5f, 0.99f, 1.5f, 4};
  for (float distance : table) {
    SCOPED_TRACE(distance);
    SetUp();
    MakePlayer({1, 1});
    auto* crowd = MakeCrowd();
    Step();
    Sim().setTimeStep(0);
    auto* enemy = SpawnInCrowd(*crowd, Info(1001, 30), {1 + distance, 1});
    Step(2);
    const RVO::Vector2 pref = Sim().getAgentPrefVelocity(enemy->Agent壁障物体->sid);
    const float speed = enemy->Agent壁障物体->moveSpeed;
    EXPECT_NEAR(std::hypot(pref.x, pref.y), std::fmin(distance, 1) * speed / 10, 1.5e-4f);
    EXPECT_LT(pref.x, 0);  // toward the player
  }
}

// The pause stops the crowd while frames go on; resuming lets it walk again.
TEST_F(CrowdTest, PauseFreezesTheCrowd) {
  MakePlayer({0, 0});
  auto* crowd = MakeCrowd();
  Step();
  for (int i = 0; i < 50; ++i) SpawnInCrowd(*crowd, Info(1001, 20), {static_cast<float>(5 + i % 5), static_cast<float>(i / 5)});
  Step(10);
  auto& save = GameDateMgr玩家数据管理::GetInstance();
  save.ZT_Game_开始or暂停游戏方法(0);
  std::map<int, wl::Vec3> at;
  for (auto& [id, agent] : crowd->Dic_Map壁障物体字典) at[id] = agent->transform().position();
  const uint64_t frame = wl::Time::frameCount();
  Step(60);
  EXPECT_EQ(wl::Time::frameCount(), frame + 60);
  for (auto& [id, agent] : crowd->Dic_Map壁障物体字典) EXPECT_EQ(agent->transform().position(), at[id]) << id;

  save.ZT_Game_开始or暂停游戏方法(1);
  Step(10);
  int moved = 0;
  for (auto& [id, agent] : crowd->Dic_Map壁障物体字典) moved += agent->transform().position() != at[id];
  EXPECT_EQ(moved, 50);
}

// Ids only grow: a crowd in a new scene never hands out an id of the old one, whether the old
// scene was cleared first or simply replaced, and the old agents leave the simulator.
TEST_F(CrowdTest, IdsNeverRepeatAcrossScenes) {
  for (bool clearFirst : {true, false}) {
    SCOPED_TRACE(clearFirst);
    SetUp();
    wl::SceneManager::Register("EnemyTestStage", [] {
      wl::GameObject::Create("RVO")->AddComponent<RVO动态避障测试Manager>();
    });
    std::set<int> seen;
    for (int scene = 0; scene < 3; ++scene) {
      auto* old = RVO动态避障测试Manager::GetInstance();
      if (old && clearFirst) old->ClaerAll清空所有敌人();
      ASSERT_TRUE(wl::SceneManager::LoadScene("EnemyTestStage"));
      Step();
      auto* crowd = RVO动态避障测试Manager::GetInstance();
      ASSERT_NE(crowd, old);
      for (int i = 0; i < 20; ++i) SpawnInCrowd(*crowd, Info(1001, 5), {static_cast<float>(i), 3});
      for (auto& [id, agent] : crowd->Dic_Map壁障物体字典) EXPECT_TRUE(seen.insert(id).second) << id;
      Step(2);
      EXPECT_EQ(Sim().getNumAgents(), 20);
    }
  }
}

TEST_F(CrowdTest, DeleteFindsOnlyAgentsCloserThanOneAndAHalf) {
  const struct {
    float offset;
    bool removed;
  } table[] = {{0, true}, {1.49f, true}, {1.5f, false}, {3, false}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.offset);
    SetUp();
    auto* crowd = MakeCrowd();
    Step();
    Sim().setTimeStep(0);
    auto* enemy = SpawnInCrowd(*crowd, Info(1001, 5), {2, 2});
    Step();
    crowd->DeleteAgent删除物体({2 + row.offset, 2});
    EXPECT_EQ(crowd->Dic_Map壁障物体字典.empty(), row.removed);
    EXPECT_EQ(enemy->gameObject().activeSelf(), !row.removed);
    if (row.removed) {
      EXPECT_EQ(enemy->transform().position(), (wl::Vec3{1000, 1000, 0}));
    }
  }
}

// A spawn that cannot make its enemy leaves no agent behind.
TEST_F(CrowdTest, FailedSpawnLeavesNoAgent) {
  wl::Resources::RegisterTemplate("EnemyTest/NotAnEnemy", [] { return wl::GameObject::Create("NotAnEnemy"); });
  auto* crowd = MakeCrowd();
  Step();
  for (const char* path : {"EnemyTest/Missing", "EnemyTest/NotAnEnemy"}) {
    EXPECT_FALSE(crowd->CreatAgent生成物体(path, {1, 1, 0}, Info(1001, 3))) << path;
    Step();
    EXPECT_EQ(Sim().getNumAgents(), 0) << path;
    EXPECT_TRUE(crowd->Dic_Map壁障物体字典.empty()) << path;
  }
}

// While switched off the agent neither moves its enemy nor steers; switching on hands the
// simulator the enemy's own position.
TEST_F(CrowdTest, SwitchingMovementHandsOverThePosition) {
  MakePlayer({0, 0});
  auto* crowd = MakeCrowd();
  Step();
  auto* enemy = SpawnInCrowd(*crowd, Info(1001, 40), {6, 0});
  Step(5);
  Agent壁障物体& agent = *enemy->Agent壁障物体;
  agent.ChangeAgntMove切换开启移动(0);
  enemy->transform().SetPosition({-3, 4, 0});
  Step(20);
  EXPECT_EQ(enemy->transform().position(), (wl::Vec3{-3, 4, 0}));
  agent.ChangeAgntMove切换开启移动(1);
  const RVO::Vector2 p = Sim().getAgentPosition(agent.sid);
  EXPECT_FLOAT_EQ(p.x, -3);
  EXPECT_FLOAT_EQ(p.y, 4);
}

TEST_F(CrowdTest, PictureFacesItsHeading) {
  auto* enemy = MakeEnemy(Info(1001, 3));
  Agent壁障物体& agent = *enemy->Agent壁障物体;
  const struct {
    float d, yaw;
  } table[] = {{2, 180}, {0, 180}, {-0.5f, 0}, {0, 0}, {0.001f, 180}};
  for (const auto& row : table) {
    agent.LookAtTager_Sprite朝向(row.d);
    const wl::Quat q = agent.BodySpr->transform().localRotation();
    const wl::Quat expected = wl::Quat::Euler({0, row.yaw, 0});
    EXPECT_NEAR(std::fabs(q.x * expected.x + q.y * expected.y + q.z * expected.z + q.w * expected.w), 1, 1e-5f) << row.d;
  }
}

// Box colliders of the object and its children become counter-clockwise obstacles around
// their objects' positions, sized by the world scale; the collider offset is ignored.
TEST_F(CrowdTest, MapObstaclesFromBoxColliders) {
  wl::GameObject* map = nullptr;
  {
    wl::ConstructionScope scope;
    map = wl::GameObject::Create("Map");
    map->transform().SetPosition({1, 2, 0});
    map->AddComponent<wl::BoxCollider2D>()->size = {2, 1};
    wl::GameObject* wall = wl::GameObject::Create("Wall", map);
    wall->transform().SetLocalPosition({4, 0, 0});
    wall->transform().SetLocalScale({2, 3, 1});
    auto* box = wall->AddComponent<wl::BoxCollider2D>();
    box->size = {1, 1};
    box->offset = {9, 9};
    map->AddComponent<Obstacled地图障碍物体>();
  }
  const std::vector<wl::Vec2> expected = {{2, 2.5f}, {0, 2.5f}, {0, 1.5f}, {2, 1.5f},
                                          {6, 3.5f}, {4, 3.5f}, {4, 0.5f}, {6, 0.5f}};
  ASSERT_EQ(Sim().getNumObstacleVertices(), static_cast<int>(expected.size()));
  for (int i = 0; i < Sim().getNumObstacleVertices(); ++i) {
    const RVO::Vector2 v = Sim().getObstacleVertex(i);
    EXPECT_FLOAT_EQ(v.x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(v.y, expected[i].y) << i;
  }
}

// A crowd manager that starts steers round the map objects standing, in their order, and
// no longer round those destroyed before it.
TEST_F(CrowdTest, AStartingCrowdTakesTheObstaclesOfTheStandingMapOnly) {
  auto makeMap = [](float x) {
    wl::ConstructionScope scope;
    wl::GameObject* map = wl::GameObject::Create("Map");
    map->transform().SetPosition({x, 0, 0});
    map->AddComponent<wl::BoxCollider2D>()->size = {2, 2};
    map->AddComponent<Obstacled地图障碍物体>();
    return map;
  };
  wl::Destroy(makeMap(0));
  Step();
  makeMap(10);
  wl::Destroy(makeMap(20));  // gone in the same frame, before the crowd starts
  makeMap(30);
  ASSERT_EQ(Sim().getNumObstacleVertices(), 16);
  MakeCrowd();
  Step();
  ASSERT_EQ(Sim().getNumObstacleVertices(), 8);
  const float expectedX[] = {11, 9, 9, 11, 31, 29, 29, 31};
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(Sim().getObstacleVertex(i).x, expectedX[i]) << i;
}

}  // namespace
}  // namespace enemy_test
