// The window's drawing path at 1920x1080: SDL's renderer (what a window gets: GL through Mesa
// on a machine without a GPU or display; GLES 2 as phones and browsers have; SDL's software
// one) drawing into a render target through the painter. 10,000 sprites of 12 enemy-sized
// pictures in random order, 1,000 labels whose numbers change every frame and 100 lines, all
// inside the view; each frame waits for the renderer to finish. view:5 is the density of the
// offscreen benchmark, view:8 the farthest the stage camera zooms out. atlas:0 gives every
// picture a texture of its own, the way the painter drew before it packed them.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/engine/BattleScene.h"
#include "engine/sdl/WindowTarget.h"

namespace {
using namespace wl;

void BM_WindowFrame(benchmark::State& state, const std::string& driver) {
  std::string error;
  auto target = WindowTarget::Create(1920, 1080, driver, error);
  if (!target) {
    state.SkipWithError(("no renderer: " + error).c_str());
    return;
  }
  target->SetAtlas(state.range(0) != 0);
  bench::BattleScene scene({.sprites = 10000, .labels = 1000, .lines = 100, .pictures = 12,
                            .viewSize = static_cast<float>(state.range(1))},
                           1920, 1080);
  for (auto _ : state) {
    scene.NextFrame();
    target->DrawFrame();
  }
  state.SetLabel(target->rendererName());
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["calls"] = target->drawCalls();
}
BENCHMARK_CAPTURE(BM_WindowFrame, window, std::string())
    ->ArgNames({"atlas", "view"})->ArgsProduct({{0, 1}, {5, 8}})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_WindowFrame, gles2, std::string("opengles2"))
    ->ArgNames({"atlas", "view"})->ArgsProduct({{0, 1}, {5, 8}})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_WindowFrame, software, std::string("software"))
    ->ArgNames({"atlas", "view"})->ArgsProduct({{0, 1}, {5, 8}})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
