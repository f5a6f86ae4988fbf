// The window's drawing path at 1920x1080, into a render target of SDL's renderer:
//   window    what a window does here: the renderer a window gets (GL through Mesa on a
//             machine without a GPU or display) and the path the window picks for it (on
//             llvmpipe the engine's rasterizer into a streaming texture, copied over; the
//             rasterizer alone on the same frame is bench_SpriteDraw's BM_BattleFrame)
//   geometry  the same renderer handed the painter's triangles, as on a GPU
//   gles2, software  the painter's triangles on GLES 2 (as phones and browsers have) and on
//             SDL's software renderer
// The scene: 10,000 sprites of 12 enemy-sized
// pictures (clear round a figure, as enemy art is) in random order, 1,000 labels whose
// numbers change every frame and 100 lines; each frame waits for the renderer to finish.
//   view:5  spread:1  all inside the view, at the density of the offscreen benchmark
//   view:8  spread:1  all inside the view at the farthest the stage camera zooms out: the
//                     crowd of a 10,000-enemy fill closing in on the hero
//   view:6  spread:3  the stage camera over a crowd three views wide, a ninth of it in view
//                     and the rest culled
// atlas:0 gives every picture a texture of its own and draws all of it, the way the painter drew
// before it packed pictures and cut quads down to what shows (the rasterizer has no atlas).
// culled: shapes the painter left out as hidden under later opaque pixels.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/engine/BattleScene.h"
#include "engine/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"
#include "engine/sdl/WindowTarget.h"

namespace {
using namespace wl;

using bench::BattleAt;

// The cases of the comment above, as {atlas, view, spread}.
void ViewsAtlasOn(benchmark::internal::Benchmark* b) {
  for (auto [view, spread] : {std::pair{5, 1}, {8, 1}, {6, 3}}) b->Args({1, view, spread});
}
void Views(benchmark::internal::Benchmark* b) {
  for (auto [view, spread] : {std::pair{5, 1}, {8, 1}, {6, 3}}) b->Args({0, view, spread});
  ViewsAtlasOn(b);
}

// The main thread's share before the renderer: culling, sorting and the draw list.
void BM_BuildFrame(benchmark::State& state) {
  bench::BattleScene scene(BattleAt(state.range(0), state.range(1)), 1920, 1080);
  Screen::SetSize(1920, 1080);
  DrawList list;
  for (auto _ : state) {
    scene.NextFrame();
    list.Begin(1920, 1080);
    RenderQueue::BuildFrame(list);
  }
}
BENCHMARK(BM_BuildFrame)->ArgNames({"view", "spread"})->Args({5, 1})->Args({8, 1})->Args({6, 3})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The same as the window meets it: between two frames the renderer has gone through far more
// memory than the caches hold (vertex copies, bins, the target), so the scene comes from memory.
void BM_BuildFrameAfterRenderer(benchmark::State& state) {
  bench::BattleScene scene(BattleAt(state.range(0), state.range(1)), 1920, 1080);
  Screen::SetSize(1920, 1080);
  DrawList list;
  std::vector<uint64_t> elsewhere(size_t{64} << 20 >> 3);  // 64 MB, twice the last-level cache
  for (auto _ : state) {
    state.PauseTiming();
    for (uint64_t& word : elsewhere) ++word;
    benchmark::DoNotOptimize(elsewhere.data());
    state.ResumeTiming();
    scene.NextFrame();
    list.Begin(1920, 1080);
    RenderQueue::BuildFrame(list);
  }
}
BENCHMARK(BM_BuildFrameAfterRenderer)->ArgNames({"view", "spread"})->Args({8, 1})->Args({6, 3})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_WindowFrame(benchmark::State& state, const std::string& driver, DrawPath path) {
  std::string error;
  auto target = WindowTarget::Create(1920, 1080, driver, error, path);
  if (!target) {
    state.SkipWithError(("no renderer: " + error).c_str());
    return;
  }
  target->SetAtlas(state.range(0) != 0);
  bench::BattleScene scene(BattleAt(state.range(1), state.range(2)), 1920, 1080);
  for (auto _ : state) {
    scene.NextFrame();
    target->DrawFrame();
  }
  state.SetLabel(target->rendererName() + (target->drawPath() == DrawPath::Raster ? " raster" : " geometry"));
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["calls"] = target->drawCalls();
  state.counters["culled"] = target->culled();
}
// (The window's own path may be the rasterizer, which has no atlas to switch off.)
BENCHMARK_CAPTURE(BM_WindowFrame, window, std::string(), DrawPath::Auto)
    ->ArgNames({"atlas", "view", "spread"})->Apply(ViewsAtlasOn)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_WindowFrame, geometry, std::string(), DrawPath::Geometry)
    ->ArgNames({"atlas", "view", "spread"})->Apply(Views)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_WindowFrame, gles2, std::string("opengles2"), DrawPath::Geometry)
    ->ArgNames({"atlas", "view", "spread"})->Apply(Views)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_WindowFrame, software, std::string("software"), DrawPath::Geometry)
    ->ArgNames({"atlas", "view", "spread"})->Apply(Views)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
