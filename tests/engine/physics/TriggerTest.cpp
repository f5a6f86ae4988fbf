#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/EngineTest.h"

using namespace wl;
using wl::test::AllocationCounter;

namespace {
std::vector<std::string> events;

class Listener : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override {
    events.push_back(gameObject().name() + "+" + other.gameObject().name() + ":" + other.gameObject().tag());
  }
  void OnTriggerExit2D(Collider2D& other) override { events.push_back(gameObject().name() + "-" + other.gameObject().name()); }
};

GameObject* Circle(const char* name, Vec2 at, float r, bool trigger) {
  auto* g = GameObject::Create(name);
  g->transform().SetPosition(at);
  auto* c = g->AddComponent<CircleCollider2D>();
  c->radius = r;
  c->isTrigger = trigger;
  g->AddComponent<Listener>();
  return g;
}

class TriggerTest : public wl::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetFrameSeconds(0.02f);
    events.clear();
  }
};
}  // namespace

TEST_F(TriggerTest, EnterAndLeaveReachBothObjects) {
  auto* range = Circle("range", {0, 0}, 1, true);
  auto* enemy = Circle("enemy", {5, 0}, 0.5f, false);
  enemy->SetTag("Enemy");
  range->SetTag("Player");
  Step();
  EXPECT_TRUE(events.empty());
  enemy->transform().SetPosition({1.2f, 0, 0});
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"range+enemy:Enemy", "enemy+range:Player"}));
  events.clear();
  Step(3);
  EXPECT_TRUE(events.empty()) << "staying inside sends nothing";
  enemy->transform().SetPosition({3, 0, 0});
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"range-enemy", "enemy-range"}));
}

TEST_F(TriggerTest, TwoSolidCollidersNeverNotify) {
  Circle("a", {0, 0}, 1, false);
  Circle("b", {0.5f, 0}, 1, false);
  Step(2);
  EXPECT_TRUE(events.empty());
}

// Layers kept apart never pair, in either order of the two colliders; other layers still do.
TEST_F(TriggerTest, IgnoredLayersDoNotReportTriggers) {
  constexpr int kReach = 20, kBody = 21;
  Physics2D::IgnoreLayerCollision(kReach, kBody);
  auto* reach = Circle("reach", {0, 0}, 1, true);
  reach->SetLayer(kReach);
  auto* body = Circle("body", {0.5f, 0}, 0.5f, false);
  body->SetLayer(kBody);
  Circle("plain", {-1.2f, 0}, 0.5f, false);
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"reach+plain:Untagged", "plain+reach:Untagged"}));
  EXPECT_EQ(Physics2D::ContactCount(), 1);
  Physics2D::IgnoreLayerCollision(kReach, kBody, false);
  events.clear();
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"reach+body:Untagged", "body+reach:Untagged"}));
  EXPECT_EQ(Physics2D::ContactCount(), 2);
}

TEST_F(TriggerTest, LeaveIsSentWhenTheOtherSideGoesAway) {
  struct Case {
    const char* how;
    void (*act)(GameObject*);
  } cases[] = {
      {"collider disabled", [](GameObject* g) { g->GetComponent<Collider2D>()->SetEnabled(false); }},
      {"object deactivated", [](GameObject* g) { g->SetActive(false); }},
      {"object destroyed", [](GameObject* g) { Destroy(g); }},
  };
  for (const auto& c : cases) {
    Restart();
    events.clear();
    Circle("range", {0, 0}, 1, true);
    auto* enemy = Circle("enemy", {0.5f, 0}, 0.5f, false);
    Step();
    ASSERT_EQ(events.size(), 2u) << c.how;
    events.clear();
    c.act(enemy);
    Step();
    EXPECT_NE(std::find(events.begin(), events.end(), "range-enemy"), events.end()) << c.how;
    EXPECT_EQ(Physics2D::ContactCount(), 0) << c.how;
  }
}

TEST_F(TriggerTest, NoDetectionWhilePaused) {
  Circle("range", {0, 0}, 1, true);
  Circle("enemy", {0.5f, 0}, 0.5f, false);
  Time::SetTimeScale(0);
  Step(5, wl::test::kFrameSeconds);
  EXPECT_TRUE(events.empty());
  Time::SetTimeScale(1);
  Step(2, wl::test::kFrameSeconds);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(TriggerTest, ShapesOverlapAsDrawn) {
  // A box rotated 45 degrees and an L-shaped polygon, probed at points just inside and outside.
  auto* box = GameObject::Create("box");
  box->AddComponent<BoxCollider2D>()->size = {2, 2};
  box->transform().SetLocalEulerAngles({0, 0, 45});
  auto* poly = GameObject::Create("poly");
  poly->transform().SetPosition({10, 0, 0});
  poly->AddComponent<PolygonCollider2D>()->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  struct Probe {
    Vec2 p;
    bool inBox, inPoly;
  } probes[] = {
      {{1.3f, 0}, true, false},  // the rotated corner reaches 1.41 along x
      {{0.9f, 0.9f}, false, false},
      {{10.5f, 1.5f}, false, true},
      {{11.5f, 1.5f}, false, false},  // the notch of the L
  };
  for (const auto& pr : probes) {
    EXPECT_EQ(box->GetComponent<Collider2D>()->OverlapPoint(pr.p), pr.inBox) << pr.p.x << "," << pr.p.y;
    EXPECT_EQ(poly->GetComponent<Collider2D>()->OverlapPoint(pr.p), pr.inPoly) << pr.p.x << "," << pr.p.y;
  }
  EXPECT_EQ(Physics2D::OverlapPointAll({10.5f, 0.5f}).size(), 1u);
}

TEST_F(TriggerTest, RaycastReturnsTheFirstHitOnTheMaskedLayers) {
  Physics2D::SetLayerName(8, "Enemy");
  auto* near = Circle("near", {3, 0}, 0.5f, false);
  auto* far = Circle("far", {6, 0}, 0.5f, false);
  far->SetLayer(8);
  (void)near;
  auto hit = Physics2D::Raycast({0, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name(), "near");
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
  auto masked = Physics2D::Raycast({0, 0}, {1, 0}, 10, Physics2D::GetMask({"Enemy"}));
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked.collider->gameObject().name(), "far");
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 5, Physics2D::GetMask({"Enemy"})));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 10));
}

// Queries between steps see where colliders are now, not the shapes the last step kept.
TEST_F(TriggerTest, QueriesSeeCollidersWhereTheyAreNow) {
  struct Case {
    const char* how;
    void (*act)(GameObject* g, CircleCollider2D* c);
    Vec2 now, before;  // a point inside it now, and one it has left
  } cases[] = {
      {"moved", [](GameObject* g, CircleCollider2D*) { g->transform().SetPosition({5, 0, 0}); }, {5, 0}, {0, 0}},
      {"parent moved", [](GameObject* g, CircleCollider2D*) { g->transform().parent()->SetPosition({0, 5, 0}); }, {0, 5}, {0, 0}},
      {"shrunk", [](GameObject*, CircleCollider2D* c) { c->radius = 0.2f; }, {0.1f, 0}, {0.8f, 0}},
      {"offset", [](GameObject*, CircleCollider2D* c) { c->offset = {-3, 0}; }, {-3, 0}, {0.8f, 0}},
  };
  for (const auto& c : cases) {
    Restart();
    auto* parent = GameObject::Create("parent");
    auto* g = GameObject::Create("round", parent);
    auto* circle = g->AddComponent<CircleCollider2D>();
    circle->radius = 1;
    circle->isTrigger = true;
    Step();
    ASSERT_EQ(Physics2D::OverlapPoint(c.before), circle) << c.how;
    c.act(g, circle);
    EXPECT_EQ(Physics2D::OverlapPoint(c.now), circle) << c.how;
    EXPECT_EQ(Physics2D::OverlapPoint(c.before), nullptr) << c.how;
    EXPECT_EQ(Physics2D::OverlapCircleAll(c.now, 0.05f).size(), 1u) << c.how;
    EXPECT_TRUE(Physics2D::OverlapCircleAll(c.before, 0.05f).empty()) << c.how;
    const Vec2 from = c.now + Vec2{0, -10};
    EXPECT_EQ(Physics2D::Raycast(from, {0, 1}, 20).collider, circle) << c.how;
  }
}

TEST_F(TriggerTest, DynamicBodySlidesAlongAWall) {
  auto* wall = GameObject::Create("wall");
  wall->transform().SetPosition({0, 2, 0});
  wall->AddComponent<BoxCollider2D>()->size = {20, 1};
  auto* hero = GameObject::Create("hero");
  hero->AddComponent<CircleCollider2D>()->radius = 0.5f;
  auto* rb = hero->AddComponent<Rigidbody2D>();
  for (int i = 0; i < 100; ++i) {
    rb->velocity = {1, 1};  // the player's controller sets it every frame
    Step();
  }
  Vec3 p = hero->transform().position();
  EXPECT_NEAR(p.x, 2.0f, 0.05f) << "keeps moving along the wall";
  EXPECT_LE(p.y, 1.0f + 1e-3f) << "never enters the wall";
  EXPECT_GT(p.y, 0.9f);
}

// The step keeps a circle's world shape while nothing it is made from changes: every one of
// these changes must still bring the trigger onto the probe 3 units away.
TEST_F(TriggerTest, AKeptCircleFollowsEveryChangeThatMovesOrGrowsIt) {
  struct Case {
    const char* how;
    void (*act)(GameObject* root, GameObject* holder, CircleCollider2D* c);
  } cases[] = {
      {"holder moved", [](GameObject*, GameObject* h, CircleCollider2D*) { h->transform().SetPosition({2, 0, 0}); }},
      {"root above moved", [](GameObject* r, GameObject*, CircleCollider2D*) { r->transform().SetPosition({2, 0, 0}); }},
      {"holder scaled", [](GameObject*, GameObject* h, CircleCollider2D*) { h->transform().SetLocalScale({3, 3, 1}); }},
      {"root above scaled", [](GameObject* r, GameObject*, CircleCollider2D*) { r->transform().SetLocalScale({1, 3, 1}); }},
      {"holder turned", [](GameObject*, GameObject* h, CircleCollider2D* c) {
         c->offset = {-2, 0};
         h->transform().SetLocalEulerAngles({0, 0, 180});
       }},
      {"radius grown", [](GameObject*, GameObject*, CircleCollider2D* c) { c->radius = 2.6f; }},
      {"offset moved", [](GameObject*, GameObject*, CircleCollider2D* c) { c->offset = {2, 0}; }},
  };
  for (const auto& c : cases) {
    Restart();
    events.clear();
    Circle("probe", {3, 0}, 0.5f, false);
    auto* root = GameObject::Create("root");
    auto* holder = GameObject::Create("holder", root);
    auto* range = holder->AddComponent<CircleCollider2D>();
    range->isTrigger = true;
    range->radius = 1;
    holder->AddComponent<Listener>();
    Step(2);
    ASSERT_TRUE(events.empty()) << c.how;
    c.act(root, holder, range);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"probe+holder:Untagged", "holder+probe:Untagged"})) << c.how;
  }
}

// However often a body is switched off and on between steps, each step moves it once, and a
// body left off stays put.
TEST_F(TriggerTest, ABodySwitchedOffAndOnMovesOncePerStep) {
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 4; ++i) {
    auto* g = GameObject::Create("body");
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->bodyType = BodyType::Kinematic;
    rb->velocity = {1, 0};
    bodies.push_back(rb);
  }
  for (int step = 1; step <= 3; ++step) {
    bodies[0]->SetEnabled(false);
    bodies[0]->SetEnabled(true);
    bodies[1]->gameObject().SetActive(false);
    bodies[1]->gameObject().SetActive(true);
    bodies[2]->SetEnabled(false);
    bodies[1]->SetEnabled(false);
    bodies[1]->SetEnabled(true);
    Physics2D::Step(0.5f);
    for (int i : {0, 1, 3}) EXPECT_NEAR(bodies[i]->position().x, 0.5f * step, 1e-5f) << "body " << i << ", step " << step;
    EXPECT_EQ(bodies[2]->position().x, 0) << "step " << step;
    ASSERT_EQ(Physics2D::Validate(), "");
  }
}

TEST_F(TriggerTest, StrayCollidersFarAwayOrAtInfinityAreHarmless) {
  Circle("range", {0, 0}, 1, true);
  Circle("enemy", {0.5f, 0}, 0.5f, false);
  auto* far = Circle("far", {1e6f, 0}, 0.5f, true);
  auto* lost = Circle("lost", {0, 0}, 0.5f, false);
  lost->transform().SetPosition({std::numeric_limits<float>::infinity(), 0, 0});
  Step();
  EXPECT_EQ(events.size(), 2u) << "the pair near the origin is still found";
  far->transform().SetPosition({0.2f, 0, 0});
  Step();
  EXPECT_EQ(Physics2D::ContactCount(), 3) << "the stray trigger joins once it comes back";
}

namespace {
// Pairs as the notices report them, each kept once under its lower instance id.
using Pair = std::pair<const Collider2D*, const Collider2D*>;
std::set<Pair> touching;

Pair PairOf(const Collider2D* x, const Collider2D* y) {
  return x->instanceId() < y->instanceId() ? Pair{x, y} : Pair{y, x};
}

// Every notice in the order it came: whose, about which, and whether an enter.
struct Notice {
  const Collider2D* self;
  const Collider2D* other;
  bool enter;
  bool operator==(const Notice&) const = default;
};
std::vector<Notice> notices;

class PairRecorder : public Component {
 public:
  Collider2D* mine = nullptr;  // held here: a destroyed object's lookups read as absent
  void OnTriggerEnter2D(Collider2D& other) override {
    touching.insert(PairOf(mine, &other));
    notices.push_back({mine, &other, true});
  }
  void OnTriggerExit2D(Collider2D& other) override {
    touching.erase(PairOf(mine, &other));
    notices.push_back({mine, &other, false});
  }
};

// The notices a step owes when the overlapping pairs go from `before` to `after`: the pairs
// that parted, then the new ones, each in the order of their instance ids, the lower id's
// object told first.
std::vector<Notice> NoticesOwed(const std::set<Pair>& before, const std::set<Pair>& after) {
  auto byIds = [](const Pair& x, const Pair& y) {
    return std::pair{x.first->instanceId(), x.second->instanceId()} < std::pair{y.first->instanceId(), y.second->instanceId()};
  };
  std::vector<Notice> out;
  for (bool enter : {false, true}) {
    const std::set<Pair>& from = enter ? before : after;
    std::vector<Pair> changed;
    for (const Pair& p : enter ? after : before)
      if (!from.contains(p)) changed.push_back(p);
    std::sort(changed.begin(), changed.end(), byIds);
    for (const auto& [a, b] : changed) {
      out.push_back({a, b, enter});
      out.push_back({b, a, enter});
    }
  }
  return out;
}

const GameObject* BodyOf(Collider2D* c) { return c->attachedRigidbody() ? &c->attachedRigidbody()->gameObject() : &c->gameObject(); }

// Every pair the step should report, found by testing all pairs with the shapes as they are.
std::set<Pair> PairsByHand(const std::vector<GameObject*>& objects, int ignoredA, int ignoredB) {
  std::vector<Collider2D*> live;
  for (GameObject* g : objects)
    if (auto* c = g->GetComponent<Collider2D>(); c && c->isActiveAndEnabled() && !g->IsDestroyed()) live.push_back(c);
  std::set<Pair> out;
  for (size_t i = 0; i < live.size(); ++i)
    for (size_t j = i + 1; j < live.size(); ++j) {
      Collider2D* x = live[i];
      Collider2D* y = live[j];
      if (!x->isTrigger && !y->isTrigger) continue;
      if (BodyOf(x) == BodyOf(y)) continue;
      const int lx = x->gameObject().layer(), ly = y->gameObject().layer();
      if ((lx == ignoredA && ly == ignoredB) || (lx == ignoredB && ly == ignoredA)) continue;
      const Shape2D sx = x->WorldShape(), sy = y->WorldShape();
      if (sx.Bounds().Overlaps(sy.Bounds()) && (x->isTrigger ? Overlap(sx, sy) : Overlap(sy, sx))) out.insert(PairOf(x, y));
    }
  return out;
}
}  // namespace

// A crowd that walks, jumps far, turns, grows, changes layer and kind, switches off and on, is
// destroyed and replaced: after every step the notices name exactly the overlapping pairs.
TEST_F(TriggerTest, NoticesMatchEveryOverlapThroughAChangingCrowd) {
  constexpr int kLayerA = 22, kLayerB = 23;
  Physics2D::IgnoreLayerCollision(kLayerA, kLayerB);
  touching.clear();
  Rng rng(3);
  std::vector<GameObject*> objects;
  GameObject* carrier = GameObject::Create("carrier");  // a body whose children move with it
  carrier->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
  auto make = [&](int i) {
    GameObject* g = GameObject::Create(std::to_string(i), i % 9 == 0 ? carrier : nullptr);
    g->transform().SetPosition({rng.Range(-20.f, 20.f), rng.Range(-20.f, 20.f), 0});
    Collider2D* c;
    if (i % 4 == 0) {
      auto* box = g->AddComponent<BoxCollider2D>();
      box->size = {rng.Range(0.5f, 6.f), rng.Range(0.5f, 3.f)};
      g->transform().SetLocalEulerAngles({0, 0, rng.Range(0.f, 90.f)});
      c = box;
    } else {
      auto* circle = g->AddComponent<CircleCollider2D>();
      circle->radius = rng.Range(0.2f, 3.f);
      c = circle;
    }
    c->isTrigger = i % 3 == 0;
    if (i % 5 == 1) g->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    if (i % 7 == 2) g->SetLayer(kLayerA);
    if (i % 7 == 3) g->SetLayer(kLayerB);
    g->AddComponent<PairRecorder>()->mine = c;
    return g;
  };
  for (int i = 0; i < 160; ++i) objects.push_back(make(i));
  int next = 160;
  for (int step = 0; step < 300; ++step) {
    for (GameObject* g : objects) {
      if (g->IsDestroyed()) continue;
      const float roll = rng.Value();
      auto* c = g->GetComponent<Collider2D>();
      if (roll < 0.6f) g->transform().Translate({rng.Range(-0.3f, 0.3f), rng.Range(-0.3f, 0.3f), 0});
      else if (roll < 0.62f) g->transform().SetPosition({rng.Range(-40.f, 40.f), rng.Range(-40.f, 40.f), 0});
      else if (roll < 0.63f) c->SetEnabled(!c->enabled());
      else if (roll < 0.64f) g->SetActive(!g->activeSelf());
      else if (roll < 0.645f) c->isTrigger = !c->isTrigger;
      else if (roll < 0.65f) g->SetLayer(g->layer() == kLayerA ? kLayerB : kLayerA);
      else if (roll < 0.652f) {
        if (auto* circle = dynamic_cast<CircleCollider2D*>(c)) circle->radius = circle->radius > 5 ? 0.5f : 25.f;  // over many cells
      } else if (roll < 0.655f) {
        Destroy(g);
      }
    }
    if (step % 10 == 0) carrier->transform().Translate({rng.Range(-3.f, 3.f), rng.Range(-3.f, 3.f), 0});
    if (step % 7 == 0) objects.push_back(make(next++));
    std::erase_if(objects, [](GameObject* g) { return g->IsDestroyed(); });  // freed by the frame
    Step();
    const std::set<Pair> expected = PairsByHand(objects, kLayerA, kLayerB);
    ASSERT_EQ(touching, expected) << "step " << step;
    ASSERT_EQ(Physics2D::ContactCount(), static_cast<int>(expected.size())) << "step " << step;
    ASSERT_EQ(Physics2D::Validate(), "") << "step " << step;
  }
  Physics2D::IgnoreLayerCollision(kLayerA, kLayerB, false);
}

// A body's colliders, its own and its child's, belong to it: the child's trigger over the body
// never pairs with it but does with another body's, also after bodies come and go.
TEST_F(TriggerTest, AChildsTriggerMeetsOtherBodiesButNeverItsOwn) {
  auto bodyWithReach = [](const char* name, Vec2 at) {
    GameObject* root = Circle(name, at, 0.3f, false);
    root->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    GameObject* reach = GameObject::Create(std::string(name) + "Reach", root);
    reach->transform().SetLocalPosition({0, 0.1f, 0});
    auto* trigger = reach->AddComponent<CircleCollider2D>();
    trigger->radius = 1;
    trigger->isTrigger = true;
    reach->AddComponent<Listener>();
    return root;
  };
  bodyWithReach("a", {0, 0});
  GameObject* b = bodyWithReach("b", {1.2f, 0});
  Step();
  const std::vector<std::string> met{"a+bReach:Untagged", "aReach+b:Untagged", "aReach+bReach:Untagged",
                                     "b+aReach:Untagged", "bReach+a:Untagged", "bReach+aReach:Untagged"};
  auto sorted = [] {
    std::vector<std::string> out = events;
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(sorted(), met);
  // A third body coming makes every collider look for its body again.
  events.clear();
  b->SetActive(false);
  bodyWithReach("c", {30, 0});
  Step();
  b->SetActive(true);
  Step();
  EXPECT_EQ(sorted().size(), 12u) << "the pairs with b left and came back, none with a body's own";
}

// Colliders standing still keep what they found near them while filings change elsewhere:
// triggers of every size walk over a field of resting bodies (the field spans the origin, so
// cells below zero too), jump, switch off and on, and resting bodies are destroyed, which moves
// later colliders to other slots. After every step the notices name exactly the overlapping pairs.
TEST_F(TriggerTest, RestingCollidersSeeEveryTriggerThatComesOrGoes) {
  touching.clear();
  Rng rng(9);
  std::vector<GameObject*> field, walkers;
  for (float y = -13; y <= 13; y += 1.3f)
    for (float x = -13; x <= 13; x += 1.3f) {
      GameObject* g = GameObject::Create("resting");
      g->transform().SetPosition({x, y, 0});
      auto* c = g->AddComponent<CircleCollider2D>();
      c->radius = 0.3f;
      g->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
      g->AddComponent<PairRecorder>()->mine = c;
      field.push_back(g);
    }
  // Radii from under a cell to a box over more than the big-list limit.
  for (float radius : {0.4f, 0.9f, 1.7f, 3.1f, 4.5f, 9.f}) {
    for (int copy = 0; copy < 2; ++copy) {
      GameObject* g = GameObject::Create("walker");
      g->transform().SetPosition({rng.Range(-12.f, 12.f), rng.Range(-12.f, 12.f), 0});
      auto* c = g->AddComponent<CircleCollider2D>();
      c->radius = radius;
      c->isTrigger = true;
      g->AddComponent<PairRecorder>()->mine = c;
      walkers.push_back(g);
    }
  }
  for (int step = 0; step < 200; ++step) {
    for (GameObject* g : walkers) {
      const float roll = rng.Value();
      if (roll < 0.8f) g->transform().Translate({rng.Range(-0.9f, 0.9f), rng.Range(-0.9f, 0.9f), 0});
      else if (roll < 0.85f) g->transform().SetPosition({rng.Range(-14.f, 14.f), rng.Range(-14.f, 14.f), 0});
      else if (roll < 0.9f) g->SetActive(!g->activeSelf());
    }
    if (step % 5 == 0) {
      Destroy(field[rng.Range(0, static_cast<int>(field.size()))]);
      std::erase_if(field, [](GameObject* g) { return g->IsDestroyed(); });
    }
    Step();
    std::vector<GameObject*> objects = field;
    objects.insert(objects.end(), walkers.begin(), walkers.end());
    const std::set<Pair> expected = PairsByHand(objects, -1, -1);
    ASSERT_EQ(touching, expected) << "step " << step;
    ASSERT_EQ(Physics2D::Validate(), "") << "step " << step;
  }
}

// A crowd of thousands, measured in parts (on several threads where there are cores), pairs
// exactly as the shapes say: scaled enemies whose reach triggers are children, on layers that
// meet only the player's, with boxes among them and triggers of the default layer walking over
// all. Every enemy shuffles each step, so refilings come from every part.
TEST_F(TriggerTest, AThousandsStrongCrowdPairsExactlyAsItsShapesSay) {
  constexpr int kEnemy = 24, kReach = 25;
  Physics2D::IgnoreLayerCollision(kReach, kEnemy);
  Physics2D::IgnoreLayerCollision(kReach, kReach);
  touching.clear();
  Rng rng(4);
  std::vector<GameObject*> enemies, seekers;  // seekers: the colliders on the default layer
  std::vector<Collider2D*> all;
  auto record = [&all](GameObject* g, Collider2D* c) {
    g->AddComponent<PairRecorder>()->mine = c;
    all.push_back(c);
  };
  for (int i = 0; i < 8200; ++i) {  // enough colliders for several threads' parts
    GameObject* g = GameObject::Create("enemy");
    g->SetLayer(kEnemy);
    g->transform().SetPosition({rng.Range(-25.f, 25.f), rng.Range(-25.f, 25.f), 0});
    const float scale = rng.Range(0.8f, 1.3f);
    g->transform().SetLocalScale({scale, scale, 1});
    g->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    Collider2D* body;
    if (i % 50 == 0) {
      auto* box = g->AddComponent<BoxCollider2D>();
      box->size = {0.5f, 0.4f};
      body = box;
    } else {
      auto* circle = g->AddComponent<CircleCollider2D>();
      circle->radius = 0.22f;
      circle->offset = {0, 0.22f};
      body = circle;
    }
    record(g, body);
    GameObject* reach = GameObject::Create("reach", g);
    reach->SetLayer(kReach);
    reach->transform().SetLocalPosition({0, 0.22f, 0});
    reach->transform().SetLocalScale({0.7f, 0.7f, 1});
    auto* trigger = reach->AddComponent<CircleCollider2D>();
    trigger->radius = 1;
    trigger->isTrigger = true;
    record(reach, trigger);
    enemies.push_back(g);
  }
  GameObject* player = GameObject::Create("player");
  player->AddComponent<Rigidbody2D>();
  auto* feet = player->AddComponent<CircleCollider2D>();
  feet->radius = 0.3f;
  record(player, feet);
  seekers.push_back(player);
  // Rings over about half of the crowd at any time.
  for (float radius : {1.f, 3.f, 5.f, 7.f, 9.f, 11.f, 1.f, 3.f, 5.f, 7.f, 9.f, 11.f}) {
    GameObject* g = GameObject::Create("ring");
    g->transform().SetPosition({rng.Range(-25.f, 25.f), rng.Range(-25.f, 25.f), 0});
    auto* c = g->AddComponent<CircleCollider2D>();
    c->radius = radius;
    c->isTrigger = true;
    record(g, c);
    seekers.push_back(g);
  }
  // Every pair has a collider of the default layer in it: the others' layers keep apart.
  auto expected = [&] {
    std::set<Pair> out;
    for (GameObject* s : seekers) {
      Collider2D* x = s->GetComponent<Collider2D>();
      const Shape2D sx = x->WorldShape();
      for (Collider2D* y : all) {
        if (y == x || (!x->isTrigger && !y->isTrigger) || BodyOf(x) == BodyOf(y)) continue;
        const Shape2D sy = y->WorldShape();
        if (sx.Bounds().Overlaps(sy.Bounds()) && (x->isTrigger ? Overlap(sx, sy) : Overlap(sy, sx))) out.insert(PairOf(x, y));
      }
    }
    return out;
  };
  // However many threads took part, every notice comes in the one order owed.
  std::set<Pair> before;
  for (int step = 0; step < 40; ++step) {
    for (GameObject* g : enemies) g->transform().Translate({rng.Range(-0.4f, 0.4f), rng.Range(-0.4f, 0.4f), 0});
    for (GameObject* g : seekers) g->transform().Translate({rng.Range(-1.5f, 1.5f), rng.Range(-1.5f, 1.5f), 0});
    notices.clear();
    Step();
    const std::set<Pair> after = expected();
    ASSERT_EQ(touching, after) << "step " << step;
    ASSERT_TRUE(notices == NoticesOwed(before, after)) << "step " << step;
    ASSERT_EQ(Physics2D::Validate(), "") << "step " << step;
    before = after;
  }
  EXPECT_GT(touching.size(), 1000u) << "the rings and the player meet many";
  Physics2D::IgnoreLayerCollision(kReach, kEnemy, false);
  Physics2D::IgnoreLayerCollision(kReach, kReach, false);
}

// Bodies walking to and fro inside their cells with triggers staying on them: once warm, a
// step asks the heap for nothing.
TEST_F(TriggerTest, ASteadyStepAllocatesNothing) {
  Rng rng(5);
  std::vector<Transform*> walkers;
  for (int i = 0; i < 400; ++i) {
    auto* g = GameObject::Create("walker");
    g->transform().SetPosition({rng.Range(-30.f, 30.f), rng.Range(-30.f, 30.f), 0});
    g->AddComponent<CircleCollider2D>()->radius = 0.4f;
    g->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    walkers.push_back(&g->transform());
  }
  for (int i = 0; i < 40; ++i) {
    auto* g = GameObject::Create("zone");
    g->transform().SetPosition({rng.Range(-30.f, 30.f), rng.Range(-30.f, 30.f), 0});
    auto* c = g->AddComponent<BoxCollider2D>();
    c->size = {rng.Range(1.f, 8.f), rng.Range(1.f, 8.f)};
    c->isTrigger = true;
  }
  auto* mover = GameObject::Create("mover");  // a dynamic body pushed out of a wall each step
  mover->AddComponent<CircleCollider2D>()->radius = 0.5f;
  auto* rb = mover->AddComponent<Rigidbody2D>();
  auto* wall = GameObject::Create("wall");
  wall->transform().SetPosition({0, 1, 0});
  wall->AddComponent<BoxCollider2D>()->size = {10, 1};
  auto walk = [&](int step) {
    const float d = step % 2 ? 0.01f : -0.01f;
    for (Transform* t : walkers) t->Translate({d, -d, 0});
    rb->velocity = {0, 1};
    Physics2D::Step(0.02f);
  };
  for (int step = 0; step < 4; ++step) walk(step);
  ASSERT_GT(Physics2D::ContactCount(), 20) << "triggers stay on walkers";
  const int contacts = Physics2D::ContactCount();
  AllocationCounter counter;
  for (int step = 4; step < 24; ++step) walk(step);
  EXPECT_EQ(counter.allocations(), 0u);
  EXPECT_EQ(Physics2D::ContactCount(), contacts);
}
