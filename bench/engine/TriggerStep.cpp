// One fixed step of trigger detection: 2,000 moving enemy bodies, 200 trigger volumes and a
// player body, as on a crowded stage; and the point and circle queries over the same crowd.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace wl;

namespace {
// The crowd after its first step; returns the enemies' transforms.
std::vector<Transform*> MakeCrowd(Rng& rng) {
  Engine::Get().Reset();
  std::vector<Transform*> enemies;
  for (int i = 0; i < 2000; ++i) {
    auto* g = GameObject::Create("enemy");
    g->transform().SetPosition({rng.Range(-30.f, 30.f), rng.Range(-30.f, 30.f), 0});
    g->AddComponent<CircleCollider2D>()->radius = rng.Range(0.3f, 0.5f);
    g->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    enemies.push_back(&g->transform());
  }
  for (int i = 0; i < 200; ++i) {
    auto* g = GameObject::Create("trigger");
    g->transform().SetPosition({rng.Range(-30.f, 30.f), rng.Range(-30.f, 30.f), 0});
    auto* c = g->AddComponent<CircleCollider2D>();
    c->radius = rng.Range(0.5f, 4.f);
    c->isTrigger = true;
  }
  auto* player = GameObject::Create("player");
  player->AddComponent<CircleCollider2D>()->radius = 0.4f;
  player->AddComponent<Rigidbody2D>();
  Physics2D::Step(0.02f);
  return enemies;
}
}  // namespace

static void BM_TriggerStep(benchmark::State& state) {
  Rng rng(7);
  std::vector<Transform*> enemies = MakeCrowd(rng);
  for (auto _ : state) {
    state.PauseTiming();  // the crowd moves them between steps
    for (Transform* t : enemies) t->Translate({rng.Range(-0.05f, 0.05f), rng.Range(-0.05f, 0.05f), 0});
    state.ResumeTiming();
    Physics2D::Step(0.02f);
  }
  state.counters["contacts"] = Physics2D::ContactCount();
  Engine::Get().Reset();
}
BENCHMARK(BM_TriggerStep)->Unit(benchmark::kMicrosecond);

// A pointer's look at what lies under it and a circle round it, as the frame after a step asks.
static void BM_OverlapQueries(benchmark::State& state) {
  Rng rng(7);
  MakeCrowd(rng);
  size_t found = 0;
  for (auto _ : state) {
    const Vec2 at{rng.Range(-30.f, 30.f), rng.Range(-30.f, 30.f)};
    found += Physics2D::OverlapPointAll(at).size() + Physics2D::OverlapCircleAll(at, 2).size();
  }
  state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
  Engine::Get().Reset();
}
BENCHMARK(BM_OverlapQueries)->Unit(benchmark::kMicrosecond);

// A stage's crowd as the game builds it: each enemy a kinematic body on its layer with a few
// children (pictures, a bar, a label) and a reach trigger on a layer of its own that meets only
// the player's; the player a dynamic body carrying a wide attack ring on the default layer; and
// `obstacles` solid boxes of the default layer among them, which meet the reach triggers. Every
// step the crowd closes in on the player, who walks a circle, so the ring changes cells.
static void StageCrowd(benchmark::State& state, int obstacles) {
  Engine::Get().Reset();
  constexpr int kEnemy = 8, kReach = 9;
  Physics2D::IgnoreLayerCollision(kReach, kEnemy);
  Physics2D::IgnoreLayerCollision(kReach, kReach);
  Rng rng(7);
  const int count = static_cast<int>(state.range(0));
  const float spread = std::sqrt(static_cast<float>(count)) * 0.6f;
  std::vector<Transform*> enemies;
  for (int i = 0; i < count; ++i) {
    auto* g = GameObject::Create("enemy");
    g->SetLayer(kEnemy);
    g->transform().SetPosition({rng.Range(-spread, spread), rng.Range(-spread, spread), 0});
    auto* body = g->AddComponent<CircleCollider2D>();
    body->radius = 0.22f;
    body->offset = {0, 0.22f};
    g->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    for (const char* name : {"Shadow", "BodySpr", "Bar", "LvText"}) GameObject::Create(name, g);
    auto* reach = GameObject::Create("reach", g);
    reach->SetLayer(kReach);
    reach->transform().SetLocalPosition({0, 0.22f, 0});
    reach->transform().SetLocalScale({0.8f, 0.8f, 1});
    auto* trigger = reach->AddComponent<CircleCollider2D>();
    trigger->radius = 1;
    trigger->isTrigger = true;
    enemies.push_back(&g->transform());
  }
  auto* player = GameObject::Create("player");
  player->AddComponent<Rigidbody2D>();
  player->AddComponent<CircleCollider2D>()->radius = 0.15f;
  auto* ring = GameObject::Create("ring", player)->AddComponent<CircleCollider2D>();
  ring->radius = 3;
  ring->isTrigger = true;
  for (int i = 0; i < obstacles; ++i) {  // rocks and trees, and a few lengths of wall
    auto* g = GameObject::Create("obstacle");
    g->transform().SetPosition({rng.Range(-spread, spread), rng.Range(-spread, spread), 0});
    g->AddComponent<BoxCollider2D>()->size = i % 8 == 0 ? Vec2{7, 0.4f} : Vec2{rng.Range(0.8f, 2.f), rng.Range(0.4f, 1.f)};
  }
  Physics2D::Step(0.02f);
  float angle = 0;
  for (auto _ : state) {
    state.PauseTiming();
    angle += 0.02f;
    const Vec3 hero{std::cos(angle) * spread * 0.3f, std::sin(angle) * spread * 0.3f, 0};
    player->transform().SetPosition(hero);
    for (Transform* t : enemies) {
      const Vec3 to = hero - t->position();
      t->Translate(to * (0.002f / std::max(1.f, to.Magnitude())) + Vec3{rng.Range(-0.03f, 0.03f), rng.Range(-0.03f, 0.03f), 0});
    }
    state.ResumeTiming();
    Physics2D::Step(0.02f);
  }
  state.counters["contacts"] = Physics2D::ContactCount();
  Engine::Get().Reset();
  Physics2D::IgnoreLayerCollision(kReach, kEnemy, false);
  Physics2D::IgnoreLayerCollision(kReach, kReach, false);
}

static void BM_StageCrowdStep(benchmark::State& state) { StageCrowd(state, 0); }
// A fixed number of steps, so that every run sees the crowd close in as far.
BENCHMARK(BM_StageCrowdStep)->Arg(5000)->Arg(10000)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The same among a stage's obstacles: each looks for the reach triggers near it, which a
// crowd pressing round it refiles every step.
static void BM_StageCrowdAmongObstacles(benchmark::State& state) { StageCrowd(state, 48); }
BENCHMARK(BM_StageCrowdAmongObstacles)->Arg(10000)->Iterations(300)->Unit(benchmark::kMicrosecond);

// A stage restart: 10,000 pooled enemies switched off together, a step, then all back on.
static void BM_CrowdLeavesAndReturns(benchmark::State& state) {
  Engine::Get().Reset();
  Rng rng(7);
  std::vector<GameObject*> enemies;
  for (int i = 0; i < 10000; ++i) {
    auto* g = GameObject::Create("enemy");
    g->transform().SetPosition({rng.Range(-50.f, 50.f), rng.Range(-50.f, 50.f), 0});
    g->AddComponent<CircleCollider2D>()->radius = 0.4f;
    g->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    enemies.push_back(g);
  }
  Physics2D::Step(0.02f);
  for (auto _ : state) {
    for (GameObject* g : enemies) g->SetActive(false);
    Physics2D::Step(0.02f);
    for (GameObject* g : enemies) g->SetActive(true);
    Physics2D::Step(0.02f);
  }
  Engine::Get().Reset();
}
BENCHMARK(BM_CrowdLeavesAndReturns)->Unit(benchmark::kMillisecond);
