/*
 * Checks how a game object answers component and tag questions while its components and tags
 * change. A destroyed component stops being found at once but leaves the list only at the next
 * Step, so lookups are repeated on both sides of it. The empty component classes exist to be told
 * apart by type, some through a shared base.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "tests/support/EngineTest.h"

using namespace wl;

namespace {
// Base of Round and Square, so asking for a Shape has to match by derivation and not just by exact
// type.
class Shape : public Component {};
class Round : public Shape {};
class Square : public Shape {};
class Sealed final : public Component {};
class Aside : public Component {};

using GameObjectTest = wl::test::EngineTest;
}  // namespace

// Lookups are remembered per object; each change to the list must still give the first live
// component of the type asked for.
TEST_F(GameObjectTest, ComponentLookupsFollowEveryChangeToTheList) {
  GameObject* g = GameObject::Create("g");
  g->AddComponent<Aside>();
  // Asked before either type is present, so a remembered miss would show once one is added.
  EXPECT_EQ(g->GetComponent<Shape>(), nullptr);
  EXPECT_EQ(g->GetComponent<Sealed>(), nullptr);

  auto* square = g->AddComponent<Square>();
  EXPECT_EQ(g->GetComponent<Shape>(), square) << "found once one joins after a miss";
  auto* round = g->AddComponent<Round>();
  EXPECT_EQ(g->GetComponent<Shape>(), square) << "a later one does not displace the first";
  EXPECT_EQ(g->GetComponent<Round>(), round);
  // Each component is a Component, so the first in the list, the Aside, is the answer.
  EXPECT_EQ(g->GetComponent<Component>(), g->components().front().get());

  Destroy(square);
  EXPECT_EQ(g->GetComponent<Shape>(), round) << "a destroyed one reads as absent at once";
  Step();  // the destroyed one leaves the list; the others move up
  // The list shrinks from Aside, Square, Round to Aside, Round. Round's index drops from 2 to 1,
  // so a remembered position would now be wrong.
  EXPECT_EQ(g->GetComponent<Shape>(), round);
  EXPECT_EQ(g->GetComponent<Round>(), round);

  auto* sealed = g->AddComponent<Sealed>();
  EXPECT_EQ(g->GetComponent<Sealed>(), sealed);
  EXPECT_EQ(sealed->GetComponent<Round>(), round) << "from a component of the same object";
  Destroy(round);
  EXPECT_EQ(g->GetComponent<Shape>(), nullptr);
  EXPECT_EQ(g->GetComponent<Round>(), nullptr);
  Step();
  // Shape and Round have both just been looked up and missed; the new component must end both
  // misses.
  auto* again = g->AddComponent<Round>();
  EXPECT_EQ(g->GetComponent<Shape>(), again);

  // More types asked for than the object remembers at once.
  for (int i = 0; i < 3; ++i) {
    // Repeating the round asks again for types whose answers later lookups may have pushed out.
    EXPECT_EQ(g->GetComponent<Aside>(), g->components().front().get());
    EXPECT_EQ(g->GetComponent<Sealed>(), sealed);
    EXPECT_EQ(g->GetComponent<Round>(), again);
    EXPECT_EQ(g->GetComponent<Square>(), nullptr);
  }
}

TEST_F(GameObjectTest, ComponentsOfADestroyedObjectReadAsAbsent) {
  GameObject* parent = GameObject::Create("parent");
  auto* round = parent->AddComponent<Round>();
  GameObject* child = GameObject::Create("child", parent);
  // The child has no Shape of its own, so the lookup climbs to the parent.
  EXPECT_EQ(child->GetComponentInParent<Shape>(), round);
  Destroy(parent);
  EXPECT_EQ(parent->GetComponent<Round>(), nullptr);
  EXPECT_EQ(child->GetComponentInParent<Shape>(), nullptr);
}

TEST_F(GameObjectTest, TagsCompareByTextOrById) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  EXPECT_EQ(a->tag(), "Untagged");
  EXPECT_TRUE(a->CompareTag("Untagged"));
  a->SetTag("Enemy");
  // Joined at run time, so the text does not share the literal's address and has to match by
  // content.
  b->SetTag(std::string("Ene") + "my");
  const int enemy = GameObject::TagId("Enemy");
  EXPECT_EQ(GameObject::TagId("Enemy"), enemy);
  EXPECT_NE(GameObject::TagId("Player"), enemy);
  for (GameObject* g : {a, b}) {
    EXPECT_EQ(g->tag(), "Enemy");
    EXPECT_TRUE(g->CompareTag("Enemy"));
    EXPECT_TRUE(g->CompareTag(enemy));
    EXPECT_FALSE(g->CompareTag("Enem"));
    EXPECT_FALSE(g->CompareTag(GameObject::TagId("Player")));
  }
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 2u);
  b->SetTag("Player");
  EXPECT_EQ(GameObject::FindWithTag("Player"), b);
}
