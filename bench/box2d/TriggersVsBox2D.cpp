// Trigger detection against Box2D on the same case, in one process, interleaved step by step:
// N moving enemy circles and N / 10 trigger circles scattered over a square, plus the player.
// Every step moves each enemy by a small random amount, then steps the world. Box2D only
// reports sensor contacts with dynamic bodies, so its enemies are dynamic bodies filtered to
// meet sensors only (no enemy-enemy contacts, as in ours) and moved by SetTransform. Both sides
// find the same pairs: Box2D never pairs its static sensors, so ours keep the triggers apart
// by layer, and contacts equals box2d_contacts.
// The reported time is ours; box2d_us and ratio (Box2D time / ours) are counters.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 0.02f;
constexpr int kTriggerLayer = 9;

struct Placement {
  wl::Vec2 at;
  float radius;
};

struct Case {
  std::vector<Placement> enemies;
  std::vector<Placement> triggers;
  float side;
};

Case MakeCase(int enemies, float side) {
  wl::Rng rng(7);
  Case c;
  c.side = side;
  const float h = side / 2;
  for (int i = 0; i < enemies; ++i) c.enemies.push_back({{rng.Range(-h, h), rng.Range(-h, h)}, rng.Range(0.3f, 0.5f)});
  for (int i = 0; i < enemies / 10; ++i) c.triggers.push_back({{rng.Range(-h, h), rng.Range(-h, h)}, rng.Range(0.5f, 4.f)});
  return c;
}

class OurWorld {
 public:
  explicit OurWorld(const Case& c) {
    wl::Engine::Get().Reset();
    wl::Physics2D::IgnoreLayerCollision(kTriggerLayer, kTriggerLayer);
    for (const Placement& p : c.enemies) {
      auto* g = wl::GameObject::Create("enemy");
      g->transform().SetPosition({p.at.x, p.at.y, 0});
      g->AddComponent<wl::CircleCollider2D>()->radius = p.radius;
      g->AddComponent<wl::Rigidbody2D>()->bodyType = wl::BodyType::Kinematic;
      enemies_.push_back(&g->transform());
    }
    for (const Placement& p : c.triggers) {
      auto* g = wl::GameObject::Create("trigger");
      g->transform().SetPosition({p.at.x, p.at.y, 0});
      auto* collider = g->AddComponent<wl::CircleCollider2D>();
      collider->radius = p.radius;
      collider->isTrigger = true;
      g->SetLayer(kTriggerLayer);
    }
    auto* player = wl::GameObject::Create("player");
    player->AddComponent<wl::CircleCollider2D>()->radius = 0.4f;
    player->AddComponent<wl::Rigidbody2D>();
    wl::Physics2D::Step(kStep);
  }
  ~OurWorld() {
    wl::Engine::Get().Reset();
    wl::Physics2D::IgnoreLayerCollision(kTriggerLayer, kTriggerLayer, false);
  }

  void Step(const std::vector<wl::Vec2>& moves) {
    for (size_t i = 0; i < enemies_.size(); ++i) enemies_[i]->Translate({moves[i].x, moves[i].y, 0});
    wl::Physics2D::Step(kStep);
  }
  int Contacts() const { return wl::Physics2D::ContactCount(); }

 private:
  std::vector<wl::Transform*> enemies_;
};

class Box2DWorld {
 public:
  explicit Box2DWorld(const Case& c) : world_(b2Vec2(0, 0)) {
    world_.SetContinuousPhysics(false);  // sensors take no part in it
    constexpr uint16 kEnemy = 1, kTrigger = 2, kPlayer = 4;
    for (const Placement& p : c.enemies) enemies_.push_back(AddCircle(p, b2_dynamicBody, false, kEnemy, kTrigger));
    for (const Placement& p : c.triggers) AddCircle(p, b2_staticBody, true, kTrigger, kEnemy | kPlayer);
    AddCircle({{0, 0}, 0.4f}, b2_dynamicBody, false, kPlayer, kTrigger);
    world_.Step(kStep, 1, 1);
  }

  void Step(const std::vector<wl::Vec2>& moves) {
    for (size_t i = 0; i < enemies_.size(); ++i) {
      b2Body* b = enemies_[i];
      b->SetTransform(b->GetPosition() + b2Vec2(moves[i].x, moves[i].y), 0);
    }
    world_.Step(kStep, 1, 1);
  }
  int Contacts() {
    int touching = 0;
    for (b2Contact* k = world_.GetContactList(); k; k = k->GetNext()) touching += k->IsTouching();
    return touching;
  }

 private:
  b2Body* AddCircle(const Placement& p, b2BodyType type, bool sensor, uint16 category, uint16 mask) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(p.at.x, p.at.y);
    def.gravityScale = 0;
    // SetTransform wakes no body, and a sleeping body's contacts are no longer updated: its
    // sensor events would stop once it has stood still for half a second.
    def.allowSleep = false;
    b2Body* body = world_.CreateBody(&def);
    b2CircleShape shape;
    shape.m_radius = p.radius;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.isSensor = sensor;
    fixture.density = 1;
    fixture.filter.categoryBits = category;
    fixture.filter.maskBits = mask;
    body->CreateFixture(&fixture);
    return body;
  }

  b2World world_;
  std::vector<b2Body*> enemies_;
};

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

void BM_TriggersVsBox2D(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  const Case c = MakeCase(enemies, static_cast<float>(state.range(1)));
  OurWorld ours(c);
  Box2DWorld theirs(c);
  wl::Rng rng(11);
  std::vector<wl::Vec2> moves(c.enemies.size());
  double oursTotal = 0, theirsTotal = 0;
  for (auto _ : state) {
    for (auto& m : moves) m = {rng.Range(-0.05f, 0.05f), rng.Range(-0.05f, 0.05f)};
    auto start = Clock::now();
    ours.Step(moves);
    const double o = Seconds(start);
    start = Clock::now();
    theirs.Step(moves);
    const double t = Seconds(start);
    oursTotal += o;
    theirsTotal += t;
    state.SetIterationTime(o);
  }
  state.counters["contacts"] = ours.Contacts();
  state.counters["box2d_contacts"] = theirs.Contacts();
  state.counters["box2d_us"] = theirsTotal / static_cast<double>(state.iterations()) * 1e6;
  state.counters["ratio"] = theirsTotal / oursTotal;
}
// Enemies and the side of the square: 2,000 + 200 on 60 x 60, 5,000 + 500 at the same density.
BENCHMARK(BM_TriggersVsBox2D)->Args({2000, 60})->Args({5000, 95})->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
