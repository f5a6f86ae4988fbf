// One crowd step as the battle scene runs it: N enemies scattered over a square around the
// player at the origin, the crowd manager's agent defaults, and every agent's preferred velocity
// refreshed before the step the way the agent component does it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "enemies/RVO/RvoSimulator.h"
#include "enemies/RVO/Steering.h"

namespace {

using RVO::Vector2;

struct Walker {
  int id;
  float moveSpeed;
};

void runCrowd(benchmark::State& state, int count, float side) {
  auto& sim = RVO::RVO动态避障器管理器Mgr::Instance();
  sim.Clear();
  sim.setTimeStep(0.25f);
  sim.setAgentDefaults(10.0f, 10, 5.0f, 5.0f, 0.45f, 2.0f, Vector2());

  std::mt19937 rng(20240611u);
  std::uniform_real_distribution<float> coordinate(-0.5f * side, 0.5f * side);
  std::uniform_real_distribution<float> walkingSpeed(0.36f, 0.85f);
  std::uniform_real_distribution<float> draw(0.0f, 1.0f);
  std::vector<Walker> walkers;
  walkers.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const Vector2 at(coordinate(rng), coordinate(rng));
    walkers.push_back({sim.addAgent添加物体(at), walkingSpeed(rng)});
  }

  const Vector2 player(0.0f, 0.0f);
  for (auto _ : state) {
    for (const Walker& w : walkers) {
      sim.setAgentPrefVelocity给予代理移动的速度(
          w.id, RVO::preferredVelocityToward(sim.getAgentPosition(w.id), player, w.moveSpeed, draw(rng), draw(rng)));
    }
    benchmark::DoNotOptimize(sim.doStep执行步骤());
  }
  state.counters["per_agent"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

// The game's case: whatever the count, the enemies crowd the same 50 x 50 square.
void BM_CrowdStep(benchmark::State& state) { runCrowd(state, static_cast<int>(state.range(0)), 50.0f); }

// The square grows with the count so the density stays that of 2,000 enemies: shows how the cost
// per agent grows with n alone.
void BM_CrowdStepSameDensity(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  runCrowd(state, count, 50.0f * std::sqrt(static_cast<float>(count) / 2000.0f));
}

BENCHMARK(BM_CrowdStep)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_CrowdStepSameDensity)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(32000)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
