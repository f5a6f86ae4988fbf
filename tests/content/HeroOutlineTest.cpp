// The outline's look for an enemy in front of the hero walks the crowd's record; it must find
// exactly what asking physics for every enemy-layer body would find.
#include "content/HeroOutline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/EnemyPrefabs.h"
#include "engine/physics/Physics2D.h"
#include "tests/enemies/EnemyFixture.h"

namespace enemy_test {
namespace {

using HeroOutlineTest = EnemyFixture;

bool PhysicsSaysInFront(wl::Vec3 feet) {
  for (wl::Collider2D* c : wl::Physics2D::OverlapCircleAll(
           {feet.x, feet.y + HeroOutline描边::kProbeHeight}, HeroOutline描边::kProbeRadius, 1 << kEnemyLayer))
    if (!c->isTrigger && c->transform().position().y < feet.y) return true;
  return false;
}

TEST_F(HeroOutlineTest, FindsWhatThePhysicsQueryFinds) {
  MakePlayer({40, 40});
  auto* crowd = MakeCrowd();
  Step();
  wl::Rng rng(11);
  std::vector<EnemyController显示控制器*> enemies;
  for (int i = 0; i < 240; ++i) {
    const int type = i % 10 == 0 ? EnemyMgr生成管理器::kBOSS : i % 4 == 0 ? EnemyMgr生成管理器::k精英 : EnemyMgr生成管理器::k普通;
    enemies.push_back(SpawnInCrowd(*crowd, Info(type, 5), {rng.Range(-4.0f, 4.0f), rng.Range(-4.0f, 4.0f)}));
  }
  for (int i = 0; i < 240; i += 7) enemies[i]->OnDestroy单位死亡后执行方法();  // bodies switched off
  auto* outline = wl::GameObject::Create("hero")->AddComponent<HeroOutline描边>();
  outline->enemyLayer = kEnemyLayer;
  int inFront = 0, checked = 0;
  for (float y = -5; y <= 5; y += 0.37f)
    for (float x = -5; x <= 5; x += 0.41f) {
      const wl::Vec3 feet{x, y, 0};
      const bool expected = PhysicsSaysInFront(feet);
      EXPECT_EQ(outline->EnemyInFront(feet), expected) << x << ", " << y;
      inFront += expected;
      ++checked;
    }
  // Both answers occur, so the comparison means something.
  EXPECT_GT(inFront, checked / 10);
  EXPECT_LT(inFront, checked);
}

}  // namespace
}  // namespace enemy_test
