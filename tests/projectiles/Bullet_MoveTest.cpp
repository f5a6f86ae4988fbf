/*
 * Drives Bullet_Move子弹移动管理器 through its flights: straight ahead without a target, over a target
 * and down onto it, homing on a point, and back to the pool on touching an enemy. SetTarget starts
 * the first two flights and picks between them by targetPos, so that field has to be set before
 * the call. The homing test starts its coroutine directly instead.
 */
#include "projectiles/Bullet_Move.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "tests/projectiles/ProjectileFixture.h"

namespace {

using projectile_test::ProjectileFixture;

class Bullet_MoveTest : public ProjectileFixture {};

TEST_F(Bullet_MoveTest, FliesForwardForThreeTenthsOfASecondAndStopsWithoutATarget) {
  auto* b = Make<Bullet_Move子弹移动管理器>({0, 0, 0}, 90);
  b->SetTarget({1, 0, 0});  // the direction is not used: it flies along its own facing
  Step(60);
  wl::Vec3 p = b->transform().position();
  EXPECT_NEAR(p.x, 0, 1e-4f);
  // Ten units per second for 0.3 s make 3 units; the tolerance is one frame of travel, 10 / 60, as
  // the flight ends on a frame boundary.
  EXPECT_NEAR(p.y, 10 * 0.3f, 10 / 60.f + 1e-3f);
  Step(10);
  EXPECT_EQ(b->transform().position(), p);
}

TEST_F(Bullet_MoveTest, GoesOverItsTargetThenDownOntoIt) {
  wl::GameObject* target = Point({2, 0, 0});
  auto* b = Make<Bullet_Move子弹移动管理器>({0, 0, 0}, 0);
  b->targetPos = target;
  b->SetTarget({});
  float highest = 0;
  for (int f = 0; f < 60 * 8; ++f) {
    Step();
    highest = std::max(highest, b->transform().position().y);
  }
  EXPECT_TRUE(b->is抵达目标的);
  EXPECT_GT(highest, 4.5f);  // it reached the point 5 above
  EXPECT_LE(wl::Vec3::Distance(b->transform().position(), target->transform().position()), 0.1f);
}

TEST_F(Bullet_MoveTest, HomingOnAPointKeepsFlyingStraightOnceWithinHalfAUnit) {
  auto* b = Make<Bullet_Move子弹移动管理器>({0, 0, 0}, 0);
  b->moveSpeed = 3;
  b->StartCoroutine(b->MoveSlerp球形插值移动({2, 0, 0}));
  Step(60);
  // The flag is set on coming within half a unit, and from then on the heading stays exactly the
  // same while the bullet keeps moving.
  EXPECT_TRUE(b->is抵达目标的);
  float heading = HeadingOf(b->gameObject());
  wl::Vec3 p = b->transform().position();
  Step(10);
  EXPECT_EQ(HeadingOf(b->gameObject()), heading);
  EXPECT_NEAR(wl::Vec3::Distance(p, b->transform().position()), 3 * 10 / 60.f, 1e-3f);
}

TEST_F(Bullet_MoveTest, AnEnemyTouchingItSendsItBackToThePool) {
  auto* b = Make<Bullet_Move子弹移动管理器>({0, 0, 0});
  b->gameObject().AddComponent<wl::CircleCollider2D>()->isTrigger = true;
  // Player comes first because the enemy's touch switches the bullet off, after which a harmless
  // contact could no longer be tested.
  for (const char* tag : {"Player", "Enemy"}) {
    wl::GameObject* body = Point({0.2f, 0, 0}, tag);
    body->SetTag(tag);
    body->AddComponent<wl::CircleCollider2D>();
    Step(3);
    EXPECT_EQ(b->gameObject().activeInHierarchy(), std::string(tag) != "Enemy") << tag;
    wl::Destroy(body);
    // The old body is gone after this frame, so the next contact comes from the new body alone.
    Step();
  }
}

}  // namespace
