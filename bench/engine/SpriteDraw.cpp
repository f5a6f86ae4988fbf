// A crowded battle frame drawn offscreen at 1920x1080 by the software rasterizer: 3,000
// sprites, 500 world labels whose numbers change every frame and 100 polylines.
#include <benchmark/benchmark.h>

#include "bench/engine/BattleScene.h"
#include "engine/render/OffscreenTarget.h"

namespace {
using namespace wl;

void BM_CrowdedFrame(benchmark::State& state) {
  bench::BattleScene scene({.sprites = 3000, .labels = 500, .lines = 100}, 1920, 1080);
  OffscreenTarget target(1920, 1080);
  for (auto _ : state) {
    scene.NextFrame();
    target.DrawFrame();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CrowdedFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
