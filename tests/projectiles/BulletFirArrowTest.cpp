/*
 * Shoots BulletFir弓箭 from the pool at an enemy and checks its arc, its facing, how it follows a
 * moving target and how the flight ends. Shoot places the arrow and starts it with nothing but a
 * target; the tests then run frames until the arrow switches itself off on returning to the pool.
 * Damage is read from the enemies' health, so a hit is seen only through its effect.
 */
#include "projectiles/BulletFirArrow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "tests/projectiles/HitFixture.h"

namespace {

using projectile_test::HitFixture;

class BulletFirArrowTest : public HitFixture {
 protected:
  static BulletFir弓箭* Shoot(wl::Vec3 from, wl::GameObject* target) {
    BulletFir弓箭* arrow = nullptr;
    PoolMgr::GetInstance().GetObj_Load委托异步加载("Prefabs预制体/FX特效/AFX弹道特效/ButtetFir/BulletPrefab/Bullet弓箭",
                                                   [&](wl::GameObject* g) {
                                                     // The pose is set before Init, so the flight starts
                                                     // from here and not from where a pooled arrow last
                                                     // ended.
                                                     g->transform().SetPosition(from);
                                                     g->transform().SetRotation({});
                                                     arrow = g->GetComponent<BulletFir弓箭>();
                                                     arrow->Init初始化导入数据(target);
                                                   });
    return arrow;
  }
};

TEST_F(BulletFirArrowTest, ArrivesAtAStillEnemyTenAwayWhenTheChordFractionNearsOneAndPeaksFiveAboveTheMiddle) {
  MakeWeakPlayer();
  auto* enemy = MakeTarget({10, 0});
  BulletFir弓箭* arrow = Shoot({0, 0, 0}, &enemy->gameObject());
  ASSERT_NE(arrow, nullptr);
  float top = 0, xAtTop = 0;
  int frames = 0;
  // The flight takes about 4.5 s, or 270 frames, so 600 is reached only if the arrow fails to
  // arrive.
  while (arrow->gameObject().activeInHierarchy() && frames < 600) {
    Step();
    ++frames;
    wl::Vec3 p = arrow->transform().position();
    if (p.y > top) {
      top = p.y;
      xAtTop = p.x;
    }
  }
  ASSERT_FALSE(arrow->gameObject().activeInHierarchy());
  // The speed starts at 20 and gains 0.5 per second: at 4.5 s it is 22.25, and 4.5 x 22.25 =
  // 100.1.
  EXPECT_NEAR(arrow->timer * arrow->speed开始速度, 100, 5);
  EXPECT_NEAR(arrow->timer, 4.5f, 0.2f);
  EXPECT_NEAR(arrow->speed开始速度, 20 + arrow->timer * 0.5f, 1e-3f);
  EXPECT_NEAR(top, 5, 0.05f);
  EXPECT_NEAR(xAtTop, 5, 0.2f);
  EXPECT_EQ(Hits(enemy, E_Damge伤害类型::弓箭伤害, 1), 1);
}

TEST_F(BulletFirArrowTest, FacesItsMotion) {
  MakeWeakPlayer();
  auto* enemy = MakeTarget({-6, 2});
  BulletFir弓箭* arrow = Shoot({0, 0, 0}, &enemy->gameObject());
  for (int f = 0; f < 60; ++f) {
    wl::Vec3 before = arrow->transform().position();
    Step();
    wl::Vec2 moved = (arrow->transform().position() - before).xy();
    // A frame without movement has no direction to compare the facing with.
    if (moved.Magnitude() < 1e-5f) continue;
    wl::Vec2 facing = arrow->transform().right().xy();
    EXPECT_NEAR(wl::Vec2::Cross(facing, moved.Normalized()), 0, 1e-3f);
    // The cross product is also zero for an arrow flying backwards; the positive dot product rules
    // that out.
    EXPECT_GT(wl::Vec2::Dot(facing, moved), 0);
  }
}

TEST_F(BulletFirArrowTest, FollowsAMovingTarget) {
  MakeWeakPlayer();
  auto* enemy = MakeTarget({6, 0});
  BulletFir弓箭* arrow = Shoot({0, 0, 0}, &enemy->gameObject());
  Step(30);
  // The target moves half a second into the flight, so a path fixed at launch would end at the old
  // place, 4 units away.
  enemy->transform().SetPosition({6, 4, 0});
  int frames = 0;
  while (arrow->gameObject().activeInHierarchy() && frames++ < 600) Step();
  EXPECT_EQ(Hits(enemy, E_Damge伤害类型::弓箭伤害, 1), 1);
  EXPECT_LE(wl::Vec3::Distance(arrow->transform().position(), {6, 4, 0}), 0.5f);
}

TEST_F(BulletFirArrowTest, ATargetThatGoesAwayEndsTheFlightWithoutDamage) {
  MakeWeakPlayer();
  for (bool destroy : {false, true}) {
    auto* enemy = MakeTarget({8, 0});
    // This enemy stands close to the line between the start and the target, where a
    // collision-based arrow could touch it.
    auto* other = MakeTarget({4, 0.5f});
    BulletFir弓箭* arrow = Shoot({0, 0, 0}, &enemy->gameObject());
    Step(20);
    ASSERT_TRUE(arrow->gameObject().activeInHierarchy());
    if (destroy) wl::Destroy(&enemy->gameObject());
    else enemy->gameObject().SetActive(false);
    Step(2);
    EXPECT_FALSE(arrow->gameObject().activeInHierarchy()) << destroy;
    // A destroyed enemy can no longer be asked for its health, so this is checked only for the one
    // switched off.
    if (!destroy) {
      EXPECT_EQ(Lost(enemy), 0);
    }
    EXPECT_EQ(Lost(other), 0);  // the arrow hurts only its own target, and only on arrival
  }
}

}  // namespace
