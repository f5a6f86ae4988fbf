/*
 * Pins down when component hooks run and when objects enter and leave the scene. Hooks append to
 * one shared journal, so their order is checked by comparing whole lists. Destroy works in two
 * stages: references and lookups read absent at once, while OnDisable, OnDestroy and removal from
 * the lists wait for the next Step. Tests that change the object graph also compare the live count
 * with one worked out by hand, or ask World::Validate for an empty answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "tests/support/EngineTest.h"

using namespace wl;

namespace {
// Written by the hooks below in the order they are called. Tests also clear it midway to drop
// entries already checked or of no interest.
std::vector<std::string> journal;

// Writes each hook call down as tag and hook name, so probes with different tags show their order
// relative to each other.
class Probe : public Component {
 public:
  explicit Probe(std::string tag = "p") : tag_(std::move(tag)) {}
  void Awake() override { journal.push_back(tag_ + ".Awake"); }
  void OnEnable() override { journal.push_back(tag_ + ".OnEnable"); }
  void Start() override { journal.push_back(tag_ + ".Start"); }
  void Update() override { journal.push_back(tag_ + ".Update"); }
  void LateUpdate() override { journal.push_back(tag_ + ".LateUpdate"); }
  void OnDisable() override { journal.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(tag_ + ".OnDestroy"); }
  std::string tag_;
};

// A designer-set field must be in place before Awake reads it.
class Configured : public Component {
 public:
  int value = 0;
  // -1 means Awake has not run. It differs from the default of value, so an Awake that came too
  // early would leave 0 here instead.
  int seenInAwake = -1;
  void Awake() override { seenInAwake = value; }
};

class LifecycleTest : public wl::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Cleared after the base set-up, so nothing written during it reaches the test.
    journal.clear();
  }
};
}  // namespace

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
  auto* g = GameObject::Create("a");
  g->AddComponent<Probe>();
  // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first Step.
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
  journal.clear();
  Destroy(g);
  EXPECT_TRUE(journal.empty()) << "destroy is deferred to the end of the frame";
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable", "p.OnDestroy"}))
      << "a destroyed object gets no further Update";
}

TEST_F(LifecycleTest, UpdatesFollowCreationOrder) {
  // Created as b, then a, so an order sorted by name would fail. The first Step uses up Start,
  // which leaves only the per-frame hooks to compare.
  GameObject::Create("b")->AddComponent<Probe>("b");
  GameObject::Create("a")->AddComponent<Probe>("a");
  Step();
  journal.clear();
  Step();
  // Both Updates come before the first LateUpdate: the frame goes through the objects once per
  // hook, not once per object.
  EXPECT_EQ(journal, (std::vector<std::string>{"b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ReferencesReadAbsentFromTheDestroyCall) {
  auto* g = GameObject::Create("a");
  auto* child = GameObject::Create("child", g);
  auto* p = child->AddComponent<Probe>();
  Ref<GameObject> rg = g;
  Ref<Probe> rp = p;
  ASSERT_TRUE(rg && rp);
  Destroy(g);
  EXPECT_FALSE(rg);
  EXPECT_FALSE(rp) << "components of destroyed children read absent too";
  // Only the parent was passed to Destroy and no Step has run, yet the child can no longer be
  // found by name.
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  Destroy(g);  // a second Destroy is harmless
  Step();
  EXPECT_EQ(rg.get(), nullptr);
  EXPECT_EQ(World::Get().LiveObjectCount(), 0u);
}

// The count is kept as objects come and go; it must agree with the graph after every change,
// including a child placed under an object that is already destroyed.
TEST_F(LifecycleTest, LiveObjectCountFollowsCreationAndDestruction) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b", a);
  GameObject::Create("c", b);
  auto* d = GameObject::Create("d");
  EXPECT_EQ(World::Get().LiveObjectCount(), 4u);
  Destroy(b);
  // The repeat must not be counted again: b takes its child c with it, leaving a and d.
  Destroy(b);
  EXPECT_EQ(World::Get().LiveObjectCount(), 2u);
  EXPECT_EQ(World::Get().Validate(), "");
  GameObject::Create("under a destroyed one", b);  // made a root instead
  EXPECT_EQ(World::Get().LiveObjectCount(), 3u);
  Destroy(a);
  // d joins a parent that is destroyed but not yet flushed, and goes with it. Of a, d and the root
  // made above, only that root is left after the Step.
  d->transform().SetParent(&a->transform());
  EXPECT_EQ(World::Get().Validate(), "");
  Step();
  EXPECT_EQ(World::Get().LiveObjectCount(), 1u);
  EXPECT_EQ(World::Get().Validate(), "");
  World::Get().DestroyRoots(true);
  Step();
  EXPECT_EQ(World::Get().LiveObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
  auto* g = GameObject::Create("a");
  auto* p = g->AddComponent<Probe>();
  Ref<Probe> rp = p;
  Destroy(p);
  EXPECT_EQ(g->GetComponent<Probe>(), nullptr);
  // The list is measured after this Step, because a destroyed component stays in it until the
  // flush.
  Step();
  EXPECT_FALSE(rp);
  EXPECT_TRUE(Ref<GameObject>(g));
  EXPECT_EQ(g->components().size(), 0u);
}

TEST_F(LifecycleTest, DeactivationDisablesChildrenAndReactivationSkipsStart) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", parent);
  child->AddComponent<Probe>();
  Step();
  journal.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag is untouched; it is inactive only through its parent, so reactivating the
  // parent is enough to bring it back.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable"}));
  Step();
  EXPECT_EQ(journal.size(), 1u) << "an inactive object gets no Update";
  parent->SetActive(true);
  Step();
  // There is no second p.Start, since it already ran in the first Step.
  EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable", "p.OnEnable", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveTemplateWakesOnFirstActivation) {
  Resources::RegisterTemplate("test/inactive", [] {
    auto* g = GameObject::Create("tpl");
    // The component is added while g is still active, and value is set after that. Awake therefore
    // has to be held back while the template function runs, unlike a plain AddComponent, which
    // wakes the component at once.
    g->AddComponent<Configured>()->value = 7;
    g->SetActive(false);
    return g;
  });
  auto* g = Resources::Instantiate("test/inactive");
  auto* c = g->GetComponent<Configured>();
  EXPECT_EQ(c->seenInAwake, -1) << "no creation hook while inactive";
  g->SetActive(true);
  EXPECT_EQ(c->seenInAwake, 7) << "fields set by the template are in place before Awake";
}

TEST_F(LifecycleTest, TemplateInstancesAreIndependent) {
  Resources::RegisterTemplate("test/tree", [] {
    auto* root = GameObject::Create("root");
    GameObject::Create("leaf", root)->AddComponent<Configured>()->value = 1;
    return root;
  });
  auto* a = Resources::Instantiate("test/tree");
  auto* b = Resources::Instantiate("test/tree");
  ASSERT_NE(a, b);
  // Changes one leaf after both trees exist; the other must still hold the template's 1, which it
  // would not if the two shared a leaf.
  a->transform().Find("leaf")->gameObject().GetComponent<Configured>()->value = 5;
  EXPECT_EQ(b->transform().Find("leaf")->gameObject().GetComponent<Configured>()->value, 1);
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyOnceEnabled) {
  auto* g = GameObject::Create("a");
  auto* p = g->AddComponent<Probe>();
  p->SetEnabled(false);
  Step(2);
  // The probe was enabled when added, so Awake and OnEnable had run before SetEnabled(false). Two
  // frames then pass without Start.
  EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable"}));
  journal.clear();
  p->SetEnabled(true);
  Step();
  // Awake is not repeated, while the Start still owed comes after OnEnable and before the first
  // Update.
  EXPECT_EQ(journal, (std::vector<std::string>{"p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, FindSeesActiveObjectsOnly) {
  auto* a = GameObject::Create("same");
  a->SetTag("Enemy");
  auto* b = GameObject::Create("same");
  b->SetTag("Enemy");
  // Both objects share name and tag, so switching off the older one leaves b as the only match.
  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("same"), b);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 1u);
  EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
}

TEST_F(LifecycleTest, GetComponentsInChildrenRespectsInactive) {
  auto* root = GameObject::Create("root");
  GameObject::Create("on", root)->AddComponent<Configured>();
  auto* off = GameObject::Create("off", root);
  off->AddComponent<Configured>();
  off->SetActive(false);
  EXPECT_EQ(root->GetComponentsInChildren<Configured>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Configured>(true).size(), 2u);
  // Being inactive does not take an object out of its parent's list: "on" is at 0 and "off" at 1.
  EXPECT_EQ(off->transform().GetSiblingIndex(), 1);
}

namespace {
// Writes down the roots as its OnDestroy sees them, and may make or destroy one then.
class RootWatcher : public Component {
 public:
  // Name of a root to create from OnDestroy; empty creates none.
  std::string makes;
  // Stays null on watchers that destroy nothing, and is passed to Destroy all the same.
  GameObject* destroys = nullptr;
  void OnDestroy() override {
    std::string seen = gameObject().name() + ":";
    // Only roots with one-letter names are written down, which keeps any others out of the
    // expected text.
    for (const auto& root : World::Get().roots())
      if (root->name().size() == 1) seen += root->name();
    journal.push_back(seen);
    if (!makes.empty()) GameObject::Create(makes);
    Destroy(destroys);
  }
};
}  // namespace

// A restart destroys thousands of roots in one flush: each must still see the roots as if
// every one before it had left the list at once, and what hooks add or destroy lands in order.
TEST_F(LifecycleTest, RootsDestroyedTogetherLeaveInOrderWhileHooksWatch) {
  std::vector<GameObject*> r;
  for (const char* name : {"a", "b", "c", "d", "e"}) r.push_back(GameObject::Create(name));
  auto* b = r[1]->AddComponent<RootWatcher>();
  auto* d = r[3]->AddComponent<RootWatcher>();
  d->makes = "f";
  d->destroys = r[4];  // in the next round of the same flush
  r[4]->AddComponent<RootWatcher>()->makes = "g";
  // x is a child, not a root. Destroyed between b and d, it looks at the roots when b has just
  // left and before d goes.
  GameObject* child = GameObject::Create("x", r[2]);
  child->AddComponent<RootWatcher>();
  (void)b;
  Destroy(r[1]);
  Destroy(child);
  Destroy(r[3]);
  Step();
  // The first round runs b, x, d. A root still sees itself, so b sees abcde; it is gone when x
  // looks, giving acde, and d is still listed in its own view. d then creates f and destroys e, so
  // in the next round e sees acef and creates g.
  EXPECT_EQ(journal, (std::vector<std::string>{"b:abcde", "x:acde", "d:acde", "e:acef"}));
  std::string after;
  for (const auto& root : World::Get().roots())
    if (root->name().size() == 1) after += root->name();
  // b, d and e are gone, and the roots made during the flush follow the survivors in the order
  // they were made.
  EXPECT_EQ(after, "acfg");
  EXPECT_EQ(World::Get().Validate(), "");
}

// Siblings taken out in any order, from two lists in turn, leave the rest in their order.
TEST_F(LifecycleTest, SiblingsTakenOutInAnyOrderLeaveTheRestInOrder) {
  // Each row lists the indexes destroyed on the left; the right loses 7 - i instead, so it gets
  // the mirrored order. For {6, 2, 4} the left loses g, c, e and keeps abdfh, while the right
  // loses b, f, d and keeps acegh. The empty row checks that nothing leaves unasked.
  const std::vector<std::vector<int>> orders = {{0, 1, 2, 3}, {7, 6, 5, 4}, {3, 0, 7, 5, 1}, {6, 2, 4}, {}};
  for (const auto& order : orders) {
    Restart();
    GameObject* left = GameObject::Create("left");
    GameObject* right = GameObject::Create("right");
    std::vector<GameObject*> l, r;
    for (int i = 0; i < 8; ++i) {
      l.push_back(GameObject::Create(std::string(1, static_cast<char>('a' + i)), left));
      r.push_back(GameObject::Create(std::string(1, static_cast<char>('a' + i)), right));
    }
    std::string want;
    for (int i = 0; i < 8; ++i)
      if (std::find(order.begin(), order.end(), i) == order.end()) want += static_cast<char>('a' + i);
    for (int i : order) {
      // Destroys alternate between the parents, so a single flush mixes removals from both lists.
      Destroy(l[i]);
      Destroy(r[7 - i]);
    }
    Step();
    std::string leftNow, rightNow;
    for (const auto& ch : left->children()) leftNow += ch->name();
    for (const auto& ch : right->children()) rightNow += ch->name();
    std::string rightWant;
    // Tests 7 - i because r[7 - i] was destroyed for each i in the row.
    for (int i = 0; i < 8; ++i)
      if (std::find(order.begin(), order.end(), 7 - i) == order.end()) rightWant += static_cast<char>('a' + i);
    EXPECT_EQ(leftNow, want);
    EXPECT_EQ(rightNow, rightWant);
  }
}

namespace {
// Moves another object, already flushed in the same batch, as its own OnDestroy runs.
class Mover : public Component {
 public:
  // Has to be set before the flush, because OnDestroy uses it directly.
  GameObject* moves = nullptr;
  GameObject* to = nullptr;  // none: to the roots
  void OnDestroy() override { moves->transform().SetParent(to ? &to->transform() : nullptr); }
};
}  // namespace

// Children flushed together leave their parent's list in one go at the end of the batch; one
// a later hook moves elsewhere in the meantime leaves from there, and nothing of the two
// stays in the scene.
TEST_F(LifecycleTest, ChildrenFlushedTogetherLeaveWhereverHooksMovedThem) {
  // The moved object lands among the roots in the first pass and under other in the second; the
  // expected result is the same for both.
  for (const bool toRoots : {true, false}) {
    Restart();
    GameObject* parent = GameObject::Create("parent");
    GameObject* other = GameObject::Create("other");
    GameObject* kept = GameObject::Create("kept", other);
    GameObject* a = GameObject::Create("a", parent);
    GameObject* b = GameObject::Create("b", parent);
    GameObject::Create("c", parent);
    auto* mover = b->AddComponent<Mover>();
    mover->moves = a;
    mover->to = toRoots ? nullptr : other;
    // The order matters: a has to be flushed before b, so that b's hook moves an object whose own
    // turn is already over.
    Destroy(a);
    Destroy(b);
    Step();
    std::string names;
    for (const auto& root : World::Get().roots()) names += root->name() + " ";
    names += "|";
    for (const auto& ch : parent->children()) names += " " + ch->name();
    names += " |";
    for (const auto& ch : other->children()) names += " " + ch->name();
    // c was never destroyed and stays under parent. a shows up neither among the roots nor beside
    // kept, although the hook had put it there.
    EXPECT_EQ(names, "parent other | c | kept") << toRoots;
    EXPECT_EQ(kept->transform().parent(), &other->transform());
    // The four are parent, other, kept and c; moving the destroyed a must not bring it back into
    // the count.
    EXPECT_EQ(World::Get().LiveObjectCount(), 4u);
    EXPECT_EQ(World::Get().Validate(), "") << toRoots;
  }
}

