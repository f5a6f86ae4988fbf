// Every projectile template: its kind, motion, facing and carrier, and that none outlives its lifetime.
#include "content/ProjectilePrefabs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/RangeAttack.h"
#include "core/AutoobjectPoolPusbDestory.h"
#include "core/PoolMgr.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "projectiles/BulletDamge.h"
#include "projectiles/BulletFirArrow.h"
#include "projectiles/FXLaser.h"
#include "projectiles/FXParabola.h"
#include "projectiles/FirParabolaChain.h"
#include "projectiles/FixedModeBullet.h"
#include "tests/projectiles/ProjectileFixture.h"

namespace {

using projectile_test::ProjectileFixture;
using Mode = BaseBullet_基类::E_Move移动方式;
using Duration = ::E_弹道伤害持续类型;

// The templates are registered after the base set-up and before each test body, because every test
// here takes its objects from the pool by path.
class ProjectilePrefabsTest : public ProjectileFixture {
 protected:
  void SetUp() override {
    ProjectileFixture::SetUp();
    RegisterProjectilePrefabs();
  }
  // The pool hands the object to a callback that writes into a local by reference. The result is
  // therefore valid only when the callback runs before the load call returns; otherwise the caller
  // gets null, which the ASSERT_NE after each Take turns into a failure.
  static wl::GameObject* Take(const std::string& path) {
    wl::GameObject* got = nullptr;
    PoolMgr::GetInstance().GetObj_Load委托异步加载(path, [&](wl::GameObject* g) { got = g; });
    return got;
  }
};

const std::string kFX = "Prefabs预制体/FX特效/";
// Built from kFX, so it has to stay below it: globals of one source file are initialised from top
// to bottom.
const std::string kBallistic = kFX + "AFX弹道特效/";

TEST_F(ProjectilePrefabsTest, MovingProjectilesCarryTheirKindModeFacingAndCarrier) {
  struct Case {
    std::string path;
    // GetComponent needs its type at compile time, so each row brings a small function that looks
    // up its own kind and returns it as the common base. A template with the wrong component
    // yields null.
    std::function<BaseBullet_基类*(wl::GameObject&)> kind;
    bool facing;
    Mode mode;  // after launch
    Duration duration;
  };
  const Case cases[] = {
      {kBallistic + "FX火球/Fir火球", [](wl::GameObject& g) { return g.GetComponent<BulletFir火球>(); }, false,
       Mode::Move直接朝向_散射方向移动, Duration::单次碰撞},
      {kBallistic + "ButtetFir/Bullet/Bullet暗器/Bullet暗器飞刀", [](wl::GameObject& g) { return g.GetComponent<BulletFir暗器飞刀>(); },
       false, Mode::Move直接朝向_散射方向移动, Duration::单次碰撞},
      {kFX + "VFXbuff特效/JF飓风特效/JF飓风特效", [](wl::GameObject& g) { return g.GetComponent<BulletFir飓风特效>(); }, false,
       Mode::Move直接朝向_散射方向移动, Duration::多次碰撞},
      {kBallistic + "ButtetFir/Bullet/Bullet弓箭/Bullet急速弓箭", [](wl::GameObject& g) { return g.GetComponent<Bullet急速弓箭>(); },
       true, Mode::Move直接朝向方向向量移动, Duration::单次碰撞},
      {kFX + "VFXbuff特效/FX飓风1001/FX飓风1001", [](wl::GameObject& g) { return g.GetComponent<FX飓风1001>(); }, false,
       Mode::Move直接朝向目标位置移动, Duration::多次碰撞},
      {kBallistic + "FX飞来骨飞刀/FX飞来骨飞刀", [](wl::GameObject& g) { return g.GetComponent<FX飞来骨飞刀>(); }, false,
       Mode::Move来回飞镖移动, Duration::多次碰撞},
  };
  // One target serves every row; only the projectile changes.
  wl::GameObject* target = Point({3, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    wl::GameObject* g = Take(c.path);
    ASSERT_NE(g, nullptr);
    BaseBullet_基类* bullet = c.kind(*g);
    ASSERT_NE(bullet, nullptr);
    // Facing is read as the template set it, before the launch, whereas the movement mode is read
    // after it.
    EXPECT_EQ(bullet->is是否Y轴朝向目标向量, c.facing);
    // The launch comes before the mode check because the table lists the mode a projectile has
    // once it is initialised with a target and a direction.
    bullet->Init初始化导入数据(target, {1, 0, 0}, 6);
    EXPECT_EQ(bullet->E_Move, c.mode);
    auto* carrier = g->GetComponent<BulletDamge>();
    ASSERT_NE(carrier, nullptr);
    // Single-hit and multi-hit projectiles share the same carrier component and differ in this
    // field, so a template with the wrong value would still pass the null check above.
    EXPECT_EQ(carrier->E_弹道伤害持续类型, c.duration);
    EXPECT_NE(g->GetComponent<wl::Collider2D>(), nullptr);
  }
}

TEST_F(ProjectilePrefabsTest, HitEffectsCarryTheirComponents) {
  wl::GameObject* arrow = Take(kBallistic + "ButtetFir/BulletPrefab/Bullet弓箭");
  ASSERT_NE(arrow, nullptr);
  EXPECT_NE(arrow->GetComponent<BulletFir弓箭>(), nullptr);
  EXPECT_EQ(arrow->GetComponent<BulletDamge>(), nullptr);  // it hurts its own target on arrival

  wl::GameObject* chain = Take(kBallistic + "Fir抛物线/Fir抛物线");
  ASSERT_NE(chain, nullptr);
  auto* source = chain->GetComponent<Fir抛物线>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->Range攻击范围);
  // The arc's path is read from the chain's own field instead of being written out here, so a
  // field that names an unregistered template fails at this point.
  wl::GameObject* arc = Take(source->抛物线预制体);
  ASSERT_NE(arc, nullptr);
  ASSERT_NE(arc->GetComponent<FX抛物线>(), nullptr);
  // The line has its ten points as soon as it is taken, before any target is set.
  EXPECT_EQ(arc->GetComponent<FX抛物线>()->line()->positionCount(), 10);

  wl::GameObject* laser = Take(kBallistic + "FX激光射线/FX激光射线");
  ASSERT_NE(laser, nullptr);
  ASSERT_NE(laser->GetComponent<FX激光射线>(), nullptr);
  EXPECT_NE(laser->GetComponent<FX激光射线>()->EnemyLayer, 0);

  // The same effect name is looked up under two folders, and both paths have to give an object
  // with a line.
  for (const std::string& path : {kBallistic + "ButtetFir/闪电电弧/FX炫彩电弧线", kFX + "ButtetFir/闪电电弧/FX炫彩电弧线"}) {
    wl::GameObject* line = Take(path);
    ASSERT_NE(line, nullptr) << path;
    EXPECT_NE(line->GetComponent<wl::LineRenderer>(), nullptr);
  }
}

TEST_F(ProjectilePrefabsTest, NoProjectileOutlivesItsLifetime) {
  const std::string paths[] = {
      kBallistic + "FX火球/Fir火球",
      kBallistic + "ButtetFir/Bullet/Bullet暗器/Bullet暗器飞刀",
      kFX + "VFXbuff特效/JF飓风特效/JF飓风特效",
      kBallistic + "ButtetFir/BulletPrefab/Bullet弓箭",
      kBallistic + "ButtetFir/Bullet/Bullet弓箭/Bullet急速弓箭",
      kFX + "VFXbuff特效/FX飓风1001/FX飓风1001",
      kBallistic + "FX飞来骨飞刀/FX飞来骨飞刀",
      kBallistic + "ButtetFir/闪电电弧/FX炫彩电弧线",
      kFX + "ButtetFir/闪电电弧/FX炫彩电弧线",
      kBallistic + "Fir抛物线/Fir抛物线",
      kFX抛物线预制体,
      kBallistic + "FX激光射线/FX激光射线",
  };
  for (const std::string& path : paths) {
    wl::GameObject* g = Take(path);
    ASSERT_NE(g, nullptr) << path;
    auto* life = g->GetComponent<AutoobjectPoolPusbDestory自动销毁回收>();
    ASSERT_NE(life, nullptr) << path;
    // A lifetime of zero would let the check below pass after two frames without showing that a
    // real lifetime is set.
    EXPECT_GT(life->lifeTime, 0) << path;
    // Seconds are turned into frames at 60 per second. A lifetime of 1.5 gives 90 + 2 = 92 steps;
    // the two extra frames cover the fraction that the cast drops and the frame in which the
    // recycling happens.
    Step(static_cast<int>(life->lifeTime * 60) + 2);
    // The object is still read after its lifetime has ended, so recycling must leave it inactive
    // in the pool and not free it.
    EXPECT_FALSE(g->activeInHierarchy()) << path;  // taken and never launched: recycled anyway
  }
}

}  // namespace
