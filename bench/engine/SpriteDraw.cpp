// Crowded battle frames drawn offscreen at 1920x1080 by the software rasterizer.
//   CrowdedFrame   3,000 sprites, 500 world labels whose numbers change every frame, 100 polylines
//   BattleFrame    the 10,000-enemy crowd of the window benchmark (12 enemy-sized pictures,
//                  1,000 labels, 100 lines) at the camera's half height `view`, all in view
//   BattleRaster   the same frame's draw list built once and only rasterized, the part on the
//                  engine's threads
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/engine/BattleScene.h"
#include "engine/Screen.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SoftwareRasterizer.h"

namespace {
using namespace wl;

constexpr int kWidth = 1920, kHeight = 1080;

void DrawFrames(benchmark::State& state, const bench::BattleSize& size) {
  bench::BattleScene scene(size, kWidth, kHeight);
  OffscreenTarget target(kWidth, kHeight);
  for (auto _ : state) {
    scene.NextFrame();
    target.DrawFrame();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_CrowdedFrame(benchmark::State& state) { DrawFrames(state, {.sprites = 3000, .labels = 500, .lines = 100}); }
BENCHMARK(BM_CrowdedFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_BattleFrame(benchmark::State& state) { DrawFrames(state, bench::BattleAt(state.range(0), 1)); }
BENCHMARK(BM_BattleFrame)->ArgName("view")->Arg(5)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_BattleRaster(benchmark::State& state) {
  bench::BattleScene scene(bench::BattleAt(state.range(0), 1), kWidth, kHeight);
  Screen::SetSize(kWidth, kHeight);
  scene.NextFrame();
  DrawList list;
  list.Begin(kWidth, kHeight);
  RenderQueue::BuildFrame(list);
  std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
  for (auto _ : state) {
    SoftwareRasterizer::Draw(list, Color::black.ToRGBA8(), pixels.data(), kWidth, kHeight, kWidth);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleRaster)->ArgName("view")->Arg(5)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
