#include <gtest/gtest.h>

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
