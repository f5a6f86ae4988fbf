/*
 * Lets a chain source hop from enemy to enemy and checks the order, the damage and the arcs drawn.
 * MakeChain builds the source with a wide trigger and the collector that gathers enemies from it.
 * Frames have to pass before init导入信息, so that the collector knows the enemies when the hops
 * begin; after that the source jumps onto one enemy per frame, and it returns to the pool when no
 * hop is left.
 */
#include "projectiles/FirParabolaChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/RangeAttack.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "projectiles/FXParabola.h"
#include "tests/projectiles/HitFixture.h"
#include "tests/support/game/GameTest.h"

namespace {

using projectile_test::HitFixture;

class FirParabolaChainTest : public HitFixture {
 protected:
  // A chain source whose collector reaches everything here, so only the hop rules choose.
  static Fir抛物线* MakeChain(wl::Vec2 at) {
    wl::GameObject* g = wl::GameObject::Create("chain");
    g->transform().SetPosition(wl::Vec3(at));
    auto* trigger = g->AddComponent<wl::CircleCollider2D>();
    trigger->isTrigger = true;
    trigger->radius = 30;
    auto* chain = g->AddComponent<Fir抛物线>();
    // The collector sits on the same object as the trigger, so it gets that trigger's contacts.
    chain->Range攻击范围 = g->AddComponent<Range攻击范围>();
    chain->抛物线预制体 = kFX抛物线预制体;
    return chain;
  }
};

TEST_F(FirParabolaChainTest, HopsNearestFirstOnlyToEnemiesStrictlyCloserThanTen) {
  struct Case {
    std::vector<wl::Vec2> enemies;
    std::vector<int> hitOrder;  // indices, in hop order
  };
  const Case cases[] = {
      {{{9, 0}, {3, 0}}, {1, 0}},              // 3 first, then 6 on from there
      {{{10, 0}}, {}},                          // exactly 10 is out of reach
      {{{3, 0}, {-9, 0}}, {0}},                 // 12 from the first hop
      {{{2, 0}, {4, 0}, {6, 0}, {8, 0}}, {0, 1, 2}},  // three hops at most
  };
  for (const Case& c : cases) {
    MakeWeakPlayer();
    std::vector<EnemyController显示控制器*> enemies;
    for (wl::Vec2 at : c.enemies) enemies.push_back(MakeTarget(at));
    Step(2);  // the collector notices them
    Fir抛物线* chain = MakeChain({0, 0});
    // The new trigger needs these frames to report its contacts; starting at once would find
    // nobody to hop to.
    Step(2);
    chain->init导入信息(0.5f);
    for (size_t hop = 0; hop < c.hitOrder.size(); ++hop) {
      Step();
      // The source itself moves onto the enemy it hit, so the next distance is measured from there
      // and not from the start.
      EXPECT_EQ(chain->transform().position(), enemies[c.hitOrder[hop]]->transform().position()) << hop;
    }
    Step(5);
    EXPECT_FALSE(chain->gameObject().activeInHierarchy());
    for (size_t i = 0; i < enemies.size(); ++i) {
      bool hit = std::find(c.hitOrder.begin(), c.hitOrder.end(), static_cast<int>(i)) != c.hitOrder.end();
      EXPECT_EQ(Hits(enemies[i], E_Damge伤害类型::法术伤害, 0.5f), hit ? 1 : 0) << i;
    }
    // Enemies left from this case would be in reach of the next chain and change its hops.
    RestartScene();
  }
}

TEST_F(FirParabolaChainTest, WithNobodyInRangeItDrawsNoArcAndReturnsAfterTwoFrames) {
  MakeWeakPlayer();
  Fir抛物线* chain = MakeChain({0, 0});
  Step(2);
  chain->init导入信息(0);
  Step();
  EXPECT_TRUE(chain->gameObject().activeInHierarchy());
  Step();
  EXPECT_FALSE(chain->gameObject().activeInHierarchy());
  // No entry under the arc's path means that no arc was returned to the pool.
  EXPECT_EQ(PoolMgr::GetInstance().poolDic.count(kFX抛物线预制体), 0u);
}

TEST_F(FirParabolaChainTest, EachArcRunsFromTheLastHopToItsEnemyAndLeavesAfterHalfASecond) {
  MakeWeakPlayer();
  auto* a = MakeTarget({3, 0});
  // From the start this enemy is 5 away and the other 3, so the other comes first; the second hop
  // is then 4 long.
  auto* b = MakeTarget({3, 4});
  Step(2);
  Fir抛物线* chain = MakeChain({0, 0});
  Step(2);
  chain->init导入信息(0);
  Step(3);
  auto it = PoolMgr::GetInstance().poolDic.find(kFX抛物线预制体);
  EXPECT_EQ(it, PoolMgr::GetInstance().poolDic.end());  // none back yet
  std::vector<FX抛物线*> arcs;
  // Arcs are looked up among the untagged objects, and the checks below rely on getting them in
  // the order they were made.
  for (wl::GameObject* g : wl::GameObject::FindGameObjectsWithTag("Untagged"))
    if (auto* arc = g->GetComponent<FX抛物线>()) arcs.push_back(arc);
  ASSERT_EQ(arcs.size(), 2u);
  EXPECT_EQ(arcs[0]->line()->GetPosition(0), wl::Vec3(0, 0, 0));
  EXPECT_EQ(arcs[0]->line()->GetPosition(1), a->transform().position());
  EXPECT_EQ(arcs[1]->line()->GetPosition(0), a->transform().position());
  EXPECT_EQ(arcs[1]->line()->GetPosition(1), b->transform().position());
  // Thirty frames are the half second an arc lasts.
  Step(30);
  for (auto* arc : arcs) EXPECT_FALSE(arc->gameObject().activeInHierarchy());
}

}  // namespace
