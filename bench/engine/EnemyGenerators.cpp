// Ten thousand generators seeded in one frame, as the enemies of a filled stage are, drawn
// twice a frame each, with the rest of a frame's memory traffic between frames: the frame mean
// and the worst frame over two rounds of 312 draws, ours against the standard engine (which
// renews every generator's state in the same frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "engine/MersenneTwister64.h"

namespace {

constexpr int kGenerators = 10000;
constexpr int kFrames = 312;  // two draws a frame: two rounds of renewal

template <class Engine>
void BM_EnemyGenerators(benchmark::State& state) {
  std::mt19937_64 seeds(1);
  std::vector<std::unique_ptr<Engine>> generators;
  for (int i = 0; i < kGenerators; ++i)
    generators.push_back(std::make_unique<Engine>(std::uniform_int_distribution<uint64_t>(0, 0x7fffffff)(seeds)));
  std::vector<char> rest(64 << 20, 1);  // the other data a frame goes through
  double worst = 0, total = 0;
  uint64_t sink = 0;
  for (auto _ : state) {
    for (int f = 0; f < kFrames; ++f) {
      for (size_t i = 0; i < rest.size(); i += 64) ++rest[i];
      const auto start = std::chrono::steady_clock::now();
      for (auto& g : generators) sink += (*g)() ^ (*g)();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      worst = std::max(worst, ms);
      total += ms;
    }
  }
  benchmark::DoNotOptimize(sink);
  state.counters["frame_ms"] = total / (static_cast<double>(state.iterations()) * kFrames);
  state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_EnemyGenerators<wl::MersenneTwister64>)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_EnemyGenerators<std::mt19937_64>)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
