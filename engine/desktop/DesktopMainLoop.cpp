// The desktop loop: blocks until the run ends, sleeping off what is left of each 1/60 s when
// running in real time (vsync may run faster, or be off).
#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/MainLoop.h"

namespace wl {

void RunMainLoop(MainLoop loop) {
  using Clock = std::chrono::steady_clock;
  const auto period =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kMainLoopFrameSeconds));
  auto last = Clock::now();
  auto deadline = last + period;
  while (true) {
    float dt = kMainLoopFrameSeconds;
    if (loop.realTime) {
      const auto now = Clock::now();
      dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.0f, 0.25f);
      last = now;
    }
    if (!loop.frame(dt)) break;
    if (!loop.realTime) continue;
    std::this_thread::sleep_until(deadline);
    deadline = std::max(deadline + period, Clock::now() - period);
  }
  if (loop.finished) loop.finished();
}

}  // namespace wl
