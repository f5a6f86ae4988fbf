// A restart's teardown: ten thousand enemies of eight objects each under the pool's holder,
// destroyed one by one and then the holder, flushed at the frame's end; and a map of a few
// thousand objects shown again after being hidden, as the stage is on entering from the login.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace {

constexpr int kEnemies = 10000;
constexpr int kPartsPerEnemy = 7;

class Part : public wl::Component {
 public:
  void OnDisable() override { ++disabled; }
  int disabled = 0;
};

wl::GameObject* MakeEnemy(wl::GameObject* holder) {
  wl::GameObject* enemy = wl::GameObject::Create("enemy", holder);
  enemy->AddComponent<Part>();
  for (int i = 0; i < kPartsPerEnemy; ++i) wl::GameObject::Create("part", enemy)->AddComponent<Part>();
  return enemy;
}

void BM_RestartFlush(benchmark::State& state) {
  auto& world = wl::World::Get();
  for (auto _ : state) {
    state.PauseTiming();
    wl::GameObject* pool = wl::GameObject::Create("Pool");
    std::vector<wl::GameObject*> enemies;
    for (int i = 0; i < kEnemies; ++i) enemies.push_back(MakeEnemy(pool));
    state.ResumeTiming();
    for (wl::GameObject* enemy : enemies) wl::Destroy(enemy);
    wl::Destroy(pool);
    world.FlushDestroyed();
  }
  state.counters["objects"] = kEnemies * (kPartsPerEnemy + 1);
}
BENCHMARK(BM_RestartFlush)->Unit(benchmark::kMillisecond);

void BM_ShowHiddenMap(benchmark::State& state) {
  wl::GameObject* map = wl::GameObject::Create("Map");
  for (int i = 0; i < state.range(0); ++i) MakeEnemy(map);
  for (auto _ : state) {
    map->SetActive(false);
    map->SetActive(true);
  }
  wl::Destroy(map);
  wl::World::Get().FlushDestroyed();
}
BENCHMARK(BM_ShowHiddenMap)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
