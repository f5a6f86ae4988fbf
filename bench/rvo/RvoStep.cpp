// One crowd step as the battle scene runs it: N enemies scattered over a square around the
// player at the origin, the crowd manager's agent defaults, and every agent's preferred velocity
// refreshed before the step the way the agent component does it.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/CrowdWalkers.h"

namespace {

void runCrowd(benchmark::State& state, int count, float side, int threads) {
  auto& sim = RVO::RVO动态避障器管理器Mgr::Instance();
  sim.Clear();
  sim.SetNumThreads(threads);
  crowd_bench::Walkers walkers(sim, count, 0.5f * side, 0.5f * side);
  for (auto _ : state) benchmark::DoNotOptimize(walkers.step());
  state.counters["per_agent"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  state.counters["threads"] = sim.GetNumThreads();
}

// The game's case on one thread: whatever the count, the enemies crowd the same 50 x 50 square.
void BM_CrowdStep(benchmark::State& state) { runCrowd(state, static_cast<int>(state.range(0)), 50.0f, 1); }

// The square grows with the count so the density stays that of 2,000 enemies: shows how the cost
// per agent grows with n alone.
void BM_CrowdStepSameDensity(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  runCrowd(state, count, 50.0f * std::sqrt(static_cast<float>(count) / 2000.0f), 1);
}

// The game's case with the partitions on 1, 2, 4 and 8 threads.
void BM_CrowdStepThreads(benchmark::State& state) {
  runCrowd(state, static_cast<int>(state.range(0)), 50.0f, static_cast<int>(state.range(1)));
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

BENCHMARK(BM_CrowdStepThreads)
    ->ArgsProduct({{10000}, {1, 2, 4, 8}})
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
