/*
 * Takes the laser from the pool, draws it and follows its length, damage and alpha. The laser
 * changes on fixed steps, not on frames, so FixedSteps counts those, while its return to the pool
 * is awaited in frames. The drawn line and the ray that hurts are given separately to
 * DrawLine绘制射线, as an end point and a direction.
 */
#include "projectiles/FXLaser.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/LineRenderer.h"
#include "tests/projectiles/HitFixture.h"

namespace {

using projectile_test::HitFixture;

class FXLaserTest : public HitFixture {
 protected:
  static FX激光射线* TakeLaser() {
    FX激光射线* laser = nullptr;
    PoolMgr::GetInstance().GetObj_Load委托异步加载("Prefabs预制体/FX特效/AFX弹道特效/FX激光射线/FX激光射线",
                                                   [&](wl::GameObject* g) { laser = g->GetComponent<FX激光射线>(); });
    return laser;
  }
  // Frames until this many more fixed steps have run.
  static void FixedSteps(int n) {
    // A frame may run no fixed step or several, so the wait is for the engine's own counter and
    // not for a number of frames.
    const uint64_t until = wl::Time::fixedStepCount() + static_cast<uint64_t>(n);
    while (wl::Time::fixedStepCount() < until) Step();
  }
};

TEST_F(FXLaserTest, TheRayGrowsByHalfAUnitOnEveryFixedStep) {
  MakeWeakPlayer({0, 0});
  const struct {
    int steps;
    float length;
  } table[] = {{0, 0.1f}, {1, 0.6f}, {2, 1.1f}, {10, 5.1f}, {25, 12.6f}};
  // The length is 0.1 + 0.5 x steps, so 10 steps give 5.1.
  for (const auto& row : table) {
    FX激光射线* laser = TakeLaser();
    ASSERT_NE(laser, nullptr);
    laser->LifeTime = 5;  // outlive the longest row
    laser->DrawLine绘制射线({2, 2, 0}, {1, 0}, 0);
    FixedSteps(row.steps);
    EXPECT_NEAR(laser->射线长度(), row.length, 1e-4f) << row.steps;
    // Returning the laser lets the next row take it again, which also checks that its length
    // starts over at 0.1.
    PoolMgr::GetInstance().PushObject(&laser->gameObject());
  }
}

TEST_F(FXLaserTest, HurtsTheFirstEnemyOnItsRayOnEveryFixedStepOfItsHalfSecond) {
  MakeWeakPlayer({0, 0});
  auto* first = MakeTarget({3, 0});
  auto* behind = MakeTarget({5, 0});
  auto* aside = MakeTarget({3, 2});
  FX激光射线* laser = TakeLaser();
  // The line is drawn to (4, 1) while the ray runs along +x. At x = 3 the line is at y = 0.75, off
  // the first enemy's body, so its hits prove that the direction counts.
  laser->DrawLine绘制射线({4, 1, 0}, {1, 0}, 0.25f);
  ASSERT_TRUE(laser->line()->enabled());
  EXPECT_EQ(laser->line()->positionCount(), 2);
  int frames = 0;
  while (laser->gameObject().activeInHierarchy() && frames++ < 120) Step();
  EXPECT_NEAR(frames, 30, 1);  // returned after 0.5 s
  // The body (radius 0.25) at 3 is on the ray from step 6 (3.1 long) to step 25.
  EXPECT_EQ(Hits(first, E_Damge伤害类型::法术伤害, 0.25f), 20);
  EXPECT_EQ(Lost(behind), 0);
  EXPECT_EQ(Lost(aside), 0);
  EXPECT_EQ(laser->line()->GetPosition(0), wl::Vec3(0, 0, 0));
  EXPECT_EQ(laser->line()->GetPosition(1), wl::Vec3(4, 1, 0));
}

TEST_F(FXLaserTest, FadesWhenTakenAndHoldsItsAlphaOnceDrawn) {
  MakeWeakPlayer({0, 0});
  FX激光射线* laser = TakeLaser();
  const float authored = laser->alpha;
  EXPECT_FALSE(laser->line()->enabled());  // hidden until drawn
  FixedSteps(4);
  EXPECT_NEAR(laser->line()->startColor.a, authored - 4 * laser->fadespeed, 1e-4f);
  laser->DrawLine绘制射线({1, 0, 0}, {1, 0}, 0);
  // The alpha is compared exactly with this value four fixed steps later, so even a single fade
  // step would fail the test.
  const float drawn = laser->line()->startColor.a;
  FixedSteps(4);
  EXPECT_EQ(laser->line()->startColor.a, drawn);
  int frames = 0;
  while (laser->gameObject().activeInHierarchy() && frames++ < 120) Step();
  laser = TakeLaser();
  EXPECT_EQ(laser->line()->startColor.a, authored);  // restored when taken again
}

}  // namespace
