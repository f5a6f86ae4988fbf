// One crowd step on the snowy-mountain stage: its border, walls, rocks and trees as the crowd's
// obstacles, N enemies scattered over the walkable ground, all steering toward the player at the
// stage's centre with the crowd manager's agent defaults.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/CrowdWalkers.h"
#include "content/MapObstacles.h"
#include "content/StageLayout.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

// The stage's obstacles go into the simulator the way the scene puts them there. The simulator
// keeps the obstacles of earlier loads, so a game restarted `loads - 1` times holds that many
// more copies of them.
void loadStageObstacles(RVO::RVO动态避障器管理器Mgr& sim, int loads = 1) {
  wl::Engine::Get().Reset();
  sim.Clear();
  for (int i = 0; i < loads; ++i) {
    wl::ConstructionScope wholeMap;  // woken once every collider exists, as a scene load does
    BuildMapObstacles(*FindStageLayout("S1003"), nullptr);
  }
  sim.processObstacles();
}

// Arguments: enemies, threads.
void BM_CrowdStepStage(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto& sim = RVO::RVO动态避障器管理器Mgr::Instance();
  loadStageObstacles(sim);
  sim.SetNumThreads(static_cast<int>(state.range(1)));
  const wl::Vec2 walk = FindStageLayout("S1003")->WalkHalf();
  crowd_bench::Walkers walkers(sim, count, walk.x, walk.y);
  for (auto _ : state) benchmark::DoNotOptimize(walkers.step());

  double edges = 0, lines = 0;
  for (const crowd_bench::Walker& w : walkers.all()) {
    edges += sim.getAgentNumObstacleNeighbors(w.id);
    lines += static_cast<double>(sim.getAgentOrcaLines(w.id).size()) - sim.getAgentNumAgentNeighbors(w.id);
  }
  state.counters["obstacle_vertices"] = sim.getNumObstacleVertices();
  state.counters["edges_per_agent"] = edges / count;
  state.counters["obstacle_lines_per_agent"] = lines / count;
  state.counters["threads"] = sim.GetNumThreads();
  sim.Clear();
  wl::Engine::Get().Reset();
}

BENCHMARK(BM_CrowdStepStage)
    ->ArgsProduct({{2000, 5000, 10000}, {1}})
    ->ArgsProduct({{10000}, {2, 4, 8, 15}})
    ->Iterations(100)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The first two steps after the stage fills with N enemies at once, the stage loaded L times:
// nothing is known yet of the crowd's ranges, the obstacle lists are laid out for the agents'
// reach, and the step buffers grow to what the crowd needs. Arguments: enemies, loads, threads
// (0: one per processor).
void BM_CrowdFirstStepsStage(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int count = static_cast<int>(state.range(0));
  auto& sim = RVO::RVO动态避障器管理器Mgr::Instance();
  const wl::Vec2 walk = FindStageLayout("S1003")->WalkHalf();
  double first = 0.0, second = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    loadStageObstacles(sim, static_cast<int>(state.range(1)));
    sim.SetNumThreads(static_cast<int>(state.range(2)));
    crowd_bench::Walkers walkers(sim, count, walk.x, walk.y);
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(walkers.step());
    const Clock::time_point between = Clock::now();
    benchmark::DoNotOptimize(walkers.step());
    first += std::chrono::duration<double, std::milli>(between - start).count();
    second += std::chrono::duration<double, std::milli>(Clock::now() - between).count();
  }
  state.counters["first_ms"] = first / static_cast<double>(state.iterations());
  state.counters["second_ms"] = second / static_cast<double>(state.iterations());
  state.counters["obstacle_vertices"] = sim.getNumObstacleVertices();
  state.counters["threads"] = sim.GetNumThreads();
  sim.Clear();
  wl::Engine::Get().Reset();
}

BENCHMARK(BM_CrowdFirstStepsStage)
    ->ArgsProduct({{10000}, {1, 5}, {1, 0}})
    ->Iterations(10)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
