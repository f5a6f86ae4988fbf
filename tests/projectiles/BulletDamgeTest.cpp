/*
 * Carries a BulletDamge trigger through standing enemies and counts the hits they take.
 * MakeCarrier builds the trigger with its duration type and bonus, Sweep pushes it along the x
 * axis, and Hits and Lost read the result from the enemies' health. Under single contact the flag
 * is关闭碰撞 is set by the first hit and cleared when the object is enabled again, which is how a
 * pooled bullet gets a fresh hit.
 */
#include "projectiles/BulletDamge.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "projectiles/FixedModeBullet.h"
#include "tests/projectiles/HitFixture.h"

namespace {

using projectile_test::HitFixture;

class BulletDamgeTest : public HitFixture {
 protected:
  static BulletDamge* MakeCarrier(::E_弹道伤害持续类型 duration, float bonus) {
    wl::GameObject* g = wl::GameObject::Create("carrier");
    // It starts at x = -3, clear of the walls and enemies of these tests, so nothing is touched
    // before the sweep.
    g->transform().SetPosition({-3, 0, 0});
    auto* trigger = g->AddComponent<wl::CircleCollider2D>();
    trigger->isTrigger = true;
    trigger->radius = 0.1f;
    auto* carrier = g->AddComponent<BulletDamge>();
    carrier->E_弹道伤害持续类型 = duration;
    carrier->init导入信息(bonus);
    return carrier;
  }
  // Walks the carrier along the x axis in small steps, one frame each.
  static void Sweep(BulletDamge* carrier, float from, float to) {
    const float step = from < to ? 0.1f : -0.1f;
    // The comparison serves both directions: going up it runs while x < to, going down while x >=
    // to. Steps of 0.1 are small enough that the carrier cannot jump over a body.
    for (float x = from; (step > 0) == (x < to); x += step) {
      carrier->transform().SetPosition({x, 0, 0});
      Step();
    }
  }
};

TEST_F(BulletDamgeTest, SingleContactHurtsOnlyTheFirstEnemyUntilEnabledAgain) {
  MakeWeakPlayer();
  std::vector<EnemyController显示控制器*> enemies = {MakeTarget({1, 0}), MakeTarget({2, 0}), MakeTarget({3, 0})};
  auto* carrier = MakeCarrier(::E_弹道伤害持续类型::单次碰撞, 0.5f);
  Sweep(carrier, -1, 4);
  EXPECT_EQ(Hits(enemies[0], E_Damge伤害类型::法术伤害, 0.5f), 1);
  EXPECT_EQ(Lost(enemies[1]), 0);
  EXPECT_EQ(Lost(enemies[2]), 0);
  EXPECT_TRUE(carrier->is关闭碰撞);

  carrier->gameObject().SetActive(false);  // what the pool does
  carrier->gameObject().SetActive(true);
  EXPECT_FALSE(carrier->is关闭碰撞);
  // Going back it meets the enemy at 3 first, which uses up the new single hit, so the one at 2
  // stays unhurt again.
  Sweep(carrier, 4, 1.5f);  // back through the third and second
  EXPECT_EQ(Hits(enemies[2], E_Damge伤害类型::法术伤害, 0.5f), 1);
  EXPECT_EQ(Lost(enemies[1]), 0);
}

TEST_F(BulletDamgeTest, MultipleContactOrNullHurtsOnEveryEntry) {
  for (auto duration : {::E_弹道伤害持续类型::多次碰撞, ::E_弹道伤害持续类型::Null}) {
    MakeWeakPlayer();
    std::vector<EnemyController显示控制器*> enemies = {MakeTarget({1, 0}), MakeTarget({2, 0}), MakeTarget({3, 0})};
    auto* carrier = MakeCarrier(duration, 2);
    Sweep(carrier, -1, 4);
    // The way back enters the three bodies a second time, hence two hits for each enemy.
    Sweep(carrier, 4, 0);
    for (auto* e : enemies) EXPECT_EQ(Hits(e, E_Damge伤害类型::法术伤害, 2), 2) << static_cast<int>(duration);
    EXPECT_FALSE(carrier->is关闭碰撞);
    for (auto* e : enemies) wl::Destroy(&e->gameObject());
    wl::Destroy(&carrier->gameObject());
    // Destruction takes effect in this frame, so the next round's enemies do not share their
    // places with the old ones.
    Step();
  }
}

TEST_F(BulletDamgeTest, OnlyEnemiesCountSoAWallDoesNotUseUpTheSingleHit) {
  MakeWeakPlayer();
  wl::GameObject* wall = wl::GameObject::Create("wall");
  wall->SetTag("Wall");
  wall->transform().SetPosition({0, 0, 0});
  wall->AddComponent<wl::BoxCollider2D>();
  auto* enemy = MakeTarget({2, 0});
  auto* carrier = MakeCarrier(::E_弹道伤害持续类型::单次碰撞, 0);
  // The wall at 0 is touched before the enemy at 2; had it counted, the single hit would be gone
  // by then.
  Sweep(carrier, -1, 3);
  EXPECT_EQ(Hits(enemy, E_Damge伤害类型::法术伤害, 0), 1);
}

TEST_F(BulletDamgeTest, AFanKnifeFromItsTemplateHitsOnceOnItsFlightAndAgainWhenTakenAgain) {
  MakeWeakPlayer();
  std::vector<EnemyController显示控制器*> enemies = {MakeTarget({1, 0}), MakeTarget({1.8f, 0}), MakeTarget({2.6f, 0})};
  const std::string path = "Prefabs预制体/FX特效/AFX弹道特效/ButtetFir/Bullet/Bullet暗器/Bullet暗器飞刀";
  for (int flight = 1; flight <= 2; ++flight) {
    wl::GameObject* knife = nullptr;
    PoolMgr::GetInstance().GetObj_Load委托异步加载(path, [&](wl::GameObject* g) {
      knife = g;
      g->transform().SetPosition({0, 0, 0});
      // A knife from the pool keeps its last pose, and it flies along its own heading, so both are
      // reset before Init starts the motion.
      g->transform().SetRotation({});
      g->GetComponent<BulletFir暗器飞刀>()->Init初始化导入数据(nullptr, {1, 0, 0}, 4.5f);
      g->GetComponent<BulletDamge>()->init导入信息(1);
    });
    ASSERT_NE(knife, nullptr);
    // Forty frames at 9 units per second or more carry it past the last enemy at 2.6.
    Step(40);
    EXPECT_GT(knife->transform().position().x, 3);
    // Health is not restored between flights, so the total equals the number of flights.
    EXPECT_EQ(Hits(enemies[0], E_Damge伤害类型::法术伤害, 1), flight);
    EXPECT_EQ(Lost(enemies[1]) + Lost(enemies[2]), 0);
    PoolMgr::GetInstance().PushObject(knife);
  }
}

}  // namespace
