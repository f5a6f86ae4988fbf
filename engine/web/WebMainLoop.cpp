// The browser's frame callback (requestAnimationFrame) runs one frame each time the page
// draws; blocking would freeze the page. The loop owns what the frames need, since the caller
// returns before the first one.
#include <emscripten.h>

#include <algorithm>

#include "engine/MainLoop.h"

namespace wl {
namespace {

struct Running {
  MainLoop loop;
  double lastMs = -1;
};

void Tick(void* arg) {
  auto* running = static_cast<Running*>(arg);
  const double now = emscripten_get_now();
  float dt = kMainLoopFrameSeconds;
  if (running->loop.realTime && running->lastMs >= 0)
    dt = std::clamp(static_cast<float>((now - running->lastMs) / 1000.0), 0.0f, 0.25f);
  running->lastMs = now;
  if (running->loop.frame(dt)) return;
  emscripten_cancel_main_loop();
  if (running->loop.finished) running->loop.finished();
  delete running;
}

}  // namespace

void RunMainLoop(MainLoop loop) {
  // 0 frames a second: the page's own rate; 0: return to the caller instead of unwinding it.
  emscripten_set_main_loop_arg(Tick, new Running{std::move(loop)}, 0, 0);
}

}  // namespace wl
