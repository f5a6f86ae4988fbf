// The three battle stages build headless without error lines and hold what play needs: the
// player, the main camera bounded by the ground, the spawner with its ring, the crowd manager
// and obstacles the crowd steers round.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/PlayerManger.h"
#include "content/Content.h"
#include "content/MapObstacles.h"
#include "content/StageLayout.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/TimerManager.h"
#include "enemies/EnemyMgr.h"
#include "enemies/Obstacled.h"
#include "enemies/RVO/RvoSimulator.h"
#include "enemies/RVOManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/game/GameTest.h"
#include "ui/UIManager.h"
#include "world/CameraManger.h"
#include "world/MapManger.h"
#include "world/MiniMapCameraManger.h"
#include "world/StageDepthSort.h"

namespace {

RVO::RVO动态避障器管理器Mgr& Crowd() { return RVO::RVO动态避障器管理器Mgr::Instance(); }

class StageSceneTest : public wl::test::GameTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Crowd().Clear();
    wl::Random::Seed(7);
    RegisterContent();
  }
  const StageLayout& Layout() const { return *FindStageLayout(GetParam()); }
};

TEST_P(StageSceneTest, BuildsAndRunsWithoutErrorLines) {
  wl::LogCapture log;
  ASSERT_TRUE(wl::SceneManager::LoadScene(GetParam()));
  Step(120);
  for (const auto& line : log.lines()) EXPECT_NE(line.level, wl::LogLevel::Error) << line.text;
}

TEST_P(StageSceneTest, HoldsThePlayerTheCamerasAndTheManagers) {
  ASSERT_TRUE(wl::SceneManager::LoadScene(GetParam()));
  Step(2);

  wl::GameObject* player = wl::GameObject::FindWithTag("Player");
  ASSERT_NE(player, nullptr);
  ASSERT_NE(PlayerManger::GetInstance(), nullptr);
  EXPECT_EQ(&PlayerManger::GetInstance()->gameObject(), player);

  wl::Camera* camera = wl::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->gameObject().CompareTag("MainCamera"));
  auto* follow = CameraManger跟随相机::GetInstance();
  ASSERT_NE(follow, nullptr);
  EXPECT_EQ(&follow->gameObject(), &camera->gameObject());
  EXPECT_EQ(follow->target跟随目标.get(), player);
  ASSERT_TRUE(follow->自适应对象spr);
  wl::Rect ground;
  ASSERT_TRUE(follow->自适应对象spr->WorldBounds(ground));
  const wl::Vec2 half = Layout().HalfSize();
  EXPECT_NEAR(ground.w, half.x * 2, 1e-3);
  EXPECT_NEAR(ground.h, half.y * 2, 1e-3);
  EXPECT_NEAR(ground.x, -half.x, 1e-3);

  auto* minimap = MiniMapCameraManger::GetInstance();
  ASSERT_NE(minimap, nullptr);
  EXPECT_EQ(minimap->自适应对象spr.get(), follow->自适应对象spr.get());
  EXPECT_FALSE(minimap->gameObject().CompareTag("MainCamera"));

  EXPECT_NE(wl::EventSystem::current(), nullptr);
  EXPECT_FALSE(wl::Canvas::RootCanvases().empty());
  EXPECT_NE(UIManager::GetInstance().Mid中层.get(), nullptr);

  auto* spawner = EnemyMgr生成管理器::GetInstance();
  ASSERT_NE(spawner, nullptr);
  EXPECT_TRUE(spawner->is持续生成保持普通怪物数量);
  for (const std::string& path : {spawner->Enemy普通预制体, spawner->Enemy精英预制体, spawner->EnemyBOSS预制体})
    EXPECT_TRUE(wl::Resources::HasTemplate(path)) << path;
  EXPECT_NE(RVO动态避障测试Manager::GetInstance(), nullptr);
}

TEST_P(StageSceneTest, EveryObstacleBoxIsInTheCrowdSimulator) {
  ASSERT_TRUE(wl::SceneManager::LoadScene(GetParam()));
  auto obstacles = wl::GameObject::Find("Obstacles");
  ASSERT_NE(obstacles, nullptr);
  ASSERT_NE(obstacles->GetComponent<Obstacled地图障碍物体>(), nullptr);
  const auto boxes = obstacles->GetComponentsInChildren<wl::BoxCollider2D>();
  ASSERT_GT(boxes.size(), 10u);
  EXPECT_EQ(Crowd().getNumObstacleVertices(), static_cast<int>(boxes.size()) * 4);
}

// A stage loaded again, as a restart does, steers its crowd round the same obstacles as the
// first time: the last run's are gone with it, not left standing under the new ones.
TEST_P(StageSceneTest, AStageLoadedAgainHasTheCrowdObstaclesOfItsFirstLoad) {
  auto obstacleVertices = [] {
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < Crowd().getNumObstacleVertices(); ++i)
      points.emplace_back(Crowd().getObstacleVertex(i).x, Crowd().getObstacleVertex(i).y);
    return points;
  };
  ASSERT_TRUE(wl::SceneManager::LoadScene(GetParam()));
  Step(2);  // the crowd manager has started and built its tree
  const auto first = obstacleVertices();
  ASSERT_GT(first.size(), 10u);
  for (int load = 0; load < 2; ++load) {
    ASSERT_TRUE(wl::SceneManager::LoadScene(GetParam()));
    Step(2);
    EXPECT_EQ(obstacleVertices(), first) << "load " << load + 2;
  }
}

// The spawner's points fall in the ring by the border: never in the field where the player
// starts, never outside the walls.
TEST_P(StageSceneTest, EnemiesAppearInTheRingAlongTheBorder) {
  ASSERT_TRUE(wl::SceneManager::LoadScene(GetParam()));
  auto* spawner = EnemyMgr生成管理器::GetInstance();
  ASSERT_NE(spawner, nullptr);
  const wl::Vec2 field = Layout().FieldHalf(), walk = Layout().WalkHalf();
  for (int i = 0; i < 500; ++i) {
    const wl::Vec2 p = spawner->Get矩形范围随机点();
    EXPECT_TRUE(std::fabs(p.x) > field.x || std::fabs(p.y) > field.y) << p.x << ", " << p.y;
    EXPECT_LT(std::fabs(p.x), walk.x);
    EXPECT_LT(std::fabs(p.y), walk.y);
  }
}

// Obstacles stand in the field, away from the ring and from the start point, so neither an
// enemy nor the player begins inside one.
TEST_P(StageSceneTest, ObstaclesLeaveTheRingAndTheStartFree) {
  const StageLayout& stage = Layout();
  const wl::Vec2 field = stage.FieldHalf();
  const auto placed = StageObstaclePlacements(stage);
  int clustered = 0;
  for (const auto& c : stage.clusters) clustered += c.count;
  EXPECT_GT(placed.size(), stage.placements.size() + clustered / 2);
  for (const MapPlacement& p : placed) {
    EXPECT_LT(std::fabs(p.foot.x), field.x);
    EXPECT_LT(std::fabs(p.foot.y), field.y);
    EXPECT_GE(p.foot.Magnitude(), stage.clearing);
  }
}

// The hero and the obstacles share one sorting order, so the one standing lower on the ground
// (nearer the viewer) is drawn over the other.
TEST_P(StageSceneTest, TheHeroAndTheObstaclesSortByTheirFeet) {
  ASSERT_TRUE(wl::SceneManager::LoadScene(GetParam()));
  wl::GameObject* player = wl::GameObject::FindWithTag("Player");
  ASSERT_NE(player, nullptr);
  player->transform().SetPosition({1, 2.5f, 0});
  Step();
  MapManger::GetInstance()->Change隐藏自身(1);  // the map shows once the player enters
  EXPECT_FLOAT_EQ(player->transform().position().z, DepthOfFoot(player->transform().position().y));
  EXPECT_GT(player->transform().position().z, 0);

  auto* body = player->transform().GetChild(0)->gameObject().GetComponent<wl::SpriteRenderer>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->sortingOrder, kStandingSortingOrder);
  auto* obstacles = wl::GameObject::Find("Obstacles");
  ASSERT_NE(obstacles, nullptr);
  for (auto* picture : obstacles->GetComponentsInChildren<wl::SpriteRenderer>()) {
    EXPECT_EQ(picture->sortingOrder, kStandingSortingOrder);
    EXPECT_GE(picture->transform().position().y, picture->transform().position().z / kDepthPerUnit)
        << "a picture stands on its foot, so its middle is above its depth's height";
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageSceneTest, ::testing::Values("S1001", "S1002", "S1003"));
using StageContentTest = wl::test::GameTest;

TEST_F(StageContentTest, TheGameOpensOnTheSnowyMountain) {
  RegisterContent();
  EXPECT_EQ(StartSceneName(), "S1003");
  for (const char* name : {"S1001", "S1002", "S1003", "Start"})
    EXPECT_TRUE(wl::SceneManager::Exists(name)) << name;
}

}  // namespace
