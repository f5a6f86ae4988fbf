// One fixed step of trigger detection: 2,000 moving enemy bodies, 200 trigger volumes and a
// player body, as on a crowded stage; and the point and circle queries over the same crowd.
#include <benchmark/benchmark.h>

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
