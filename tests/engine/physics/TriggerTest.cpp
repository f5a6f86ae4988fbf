#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineTest.h"

using namespace wl;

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
