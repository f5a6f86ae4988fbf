#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"

using namespace wl;

namespace {
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
using TransformTest = wl::test::EngineTest;
}  // namespace

TEST_F(TransformTest, ChildFollowsParentPlacement) {
  auto* p = GameObject::Create("p");
  auto* c = GameObject::Create("c", p);
  p->transform().SetPosition({10, 0, 0});
  p->transform().SetLocalEulerAngles({0, 0, 90});
  p->transform().SetLocalScale({2, 2, 1});
  c->transform().SetLocalPosition({1, 0, 5});
  ExpectNear(c->transform().position(), {10, 2, 5});
  ExpectNear(c->transform().lossyScale(), {2, 2, 1});
  c->transform().SetPosition({0, 0, 0});
  ExpectNear(c->transform().localPosition(), {0, 5, 0});
}

TEST_F(TransformTest, HalfTurnAboutVerticalAxisMirrorsX) {
  auto* body = GameObject::Create("body");
  auto* hand = GameObject::Create("hand", body);
  hand->transform().SetLocalPosition({1, 1, 0});
  body->transform().SetLocalEulerAngles({0, 180, 0});
  ExpectNear(hand->transform().position(), {-1, 1, 0});
  ExpectNear(body->transform().localEulerAngles(), {0, 180, 0});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsWorldPlacement) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  b->transform().SetPosition({5, 5, 0});
  b->transform().SetLocalEulerAngles({0, 0, 30});
  a->transform().SetPosition({1, 2, 3});

  a->transform().SetParent(&b->transform(), true);
  ExpectNear(a->transform().position(), {1, 2, 3});
  EXPECT_NEAR(a->transform().eulerAngles().z, 0, 1e-3f);

  auto* c = GameObject::Create("c");
  c->transform().SetLocalPosition({1, 0, 0});
  c->transform().SetParent(&b->transform(), false);
  ExpectNear(c->transform().localPosition(), {1, 0, 0});
  EXPECT_EQ(b->transform().childCount(), 2);
  EXPECT_EQ(c->transform().GetSiblingIndex(), 1);
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(b->transform().GetChild(0), &c->transform());
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDeactivates) {
  auto* off = GameObject::Create("off");
  off->SetActive(false);
  auto* g = GameObject::Create("g");
  g->transform().SetParent(&off->transform());
  EXPECT_FALSE(g->activeInHierarchy());
  g->transform().SetParent(nullptr);
  EXPECT_TRUE(g->activeInHierarchy());
}

TEST_F(TransformTest, CyclesAreRefused) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b", a);
  a->transform().SetParent(&b->transform());
  EXPECT_EQ(a->transform().parent(), nullptr);
  EXPECT_EQ(b->transform().parent(), &a->transform());
}

// Placements are cached and worked out when read: every cached level must notice a change
// above it, however long ago it was last read.
TEST_F(TransformTest, CachedPlacementsFollowChangesAnywhereAbove) {
  auto* root = GameObject::Create("root");
  auto* mid = GameObject::Create("mid", root);
  auto* leaf = GameObject::Create("leaf", mid);
  mid->transform().SetLocalPosition({1, 0, 0});
  leaf->transform().SetLocalPosition({0, 1, 0});
  ExpectNear(leaf->transform().position(), {1, 1, 0});

  root->transform().SetPosition({10, 0, 0});
  ExpectNear(leaf->transform().position(), {11, 1, 0});
  ExpectNear(leaf->transform().InverseTransformPoint({11, 1, 0}), {0, 0, 0});

  // The middle is read (and cached) before the root turns; the leaf only after.
  ExpectNear(mid->transform().position(), {11, 0, 0});
  root->transform().SetLocalEulerAngles({0, 0, 90});
  ExpectNear(leaf->transform().position(), {9, 1, 0});
  ExpectNear(mid->transform().InverseTransformPoint({10, 1, 0}), {0, 0, 0});

  // Placing in world space under a parent that moved since its inverse was last used.
  leaf->transform().SetPosition({0, 0, 0});
  ExpectNear(leaf->transform().position(), {0, 0, 0});
  root->transform().SetPosition({20, 0, 0});
  leaf->transform().SetPosition({0, 0, 0});
  ExpectNear(leaf->transform().position(), {0, 0, 0});

  // A new parent, read before and after: the old parent's cache must not be taken for it.
  auto* other = GameObject::Create("other");
  other->transform().SetPosition({-5, 0, 0});
  ExpectNear(other->transform().position(), {-5, 0, 0});
  leaf->transform().SetLocalPosition({1, 0, 0});
  leaf->transform().SetParent(&other->transform(), false);
  ExpectNear(leaf->transform().position(), {-4, 0, 0});
  other->transform().SetLocalScale({2, 2, 1});
  ExpectNear(leaf->transform().position(), {-3, 0, 0});
  leaf->transform().SetParent(nullptr, false);
  ExpectNear(leaf->transform().position(), {1, 0, 0});
}

// Placements worked out afresh from the local ones up the chain: what every cached read must
// agree with, whatever was read, moved or reparented before.
namespace {
// Chains of scaled parents reach large coordinates: compare to a share of the size.
void ExpectClose(Vec3 a, Vec3 b) {
  for (auto [x, y] : {std::pair{a.x, b.x}, std::pair{a.y, b.y}, std::pair{a.z, b.z}})
    EXPECT_NEAR(x, y, 1e-4f * std::max(1.f, std::fabs(y)));
}
Vec3 FromScratch(const Transform& t) {
  Affine world = Affine::TRS(t.localPosition(), t.localRotation(), t.localScale());
  for (const Transform* p = t.parent(); p; p = p->parent())
    world = Affine::TRS(p->localPosition(), p->localRotation(), p->localScale()) * world;
  return world.t;
}
}  // namespace

TEST_F(TransformTest, ReadsAfterAnyMixOfWritesReadsAndMovesMatchAFreshComputation) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    Restart();
    std::mt19937 draw(seed);
    auto pick = [&](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
    auto amount = [&] { return static_cast<float>(pick(200)) / 20.f - 5.f; };
    // Two roots with chains and siblings below them.
    std::vector<GameObject*> g{GameObject::Create("a"), GameObject::Create("b")};
    for (int i = 0; i < 8; ++i) g.push_back(GameObject::Create("n", g[pick(static_cast<int>(g.size()))]));
    for (int step = 0; step < 400; ++step) {
      Transform& t = g[pick(static_cast<int>(g.size()))]->transform();
      switch (pick(7)) {
        case 0: t.SetLocalPosition({amount(), amount(), 0}); break;
        case 1: t.SetLocalEulerAngles({0, 0, amount() * 30}); break;
        case 2: t.SetLocalScale({1 + pick(3) * 0.5f, 1, 1}); break;
        case 3: t.SetPosition({amount(), amount(), 0}); break;
        case 4: {
          Transform* to = pick(4) == 0 ? nullptr : &g[pick(static_cast<int>(g.size()))]->transform();
          t.SetParent(to, pick(2) == 0);  // cycles are refused
          break;
        }
        case 5: t.SetAsFirstSibling(); break;
        default: break;  // only the read below
      }
      // A peek first, while caches may be stale: it must give World()'s very bits.
      const Transform& peeked = g[pick(static_cast<int>(g.size()))]->transform();
      const Affine peek = peeked.PeekWorld();
      EXPECT_EQ(std::memcmp(&peek, &peeked.localToWorld(), sizeof(Affine)), 0) << "step " << step;
      const Transform& read = g[pick(static_cast<int>(g.size()))]->transform();
      ExpectClose(read.position(), FromScratch(read));
      if (step % 50 == 0)
        for (GameObject* o : g) ExpectClose(o->transform().position(), FromScratch(o->transform()));
    }
  }
}
