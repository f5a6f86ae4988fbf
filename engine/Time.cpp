/*
 * Keeps one process-wide set of clocks that BeginFrame advances by the real frame length and the
 * getters read. Scaled time also goes into an accumulator, which TakeFixedSteps turns into whole
 * fixed steps, so it must follow BeginFrame for the new time to count. EnterFixedStep and
 * LeaveFixedStep bracket a step and switch what deltaTime reports.
 */
#include "engine/Time.h"

#include <algorithm>

namespace wl {
namespace {
struct Clock {
  float scale = 1;
  float delta = 0, unscaledDelta = 0;
  double game = 0, real = 0, accumulator = 0;
  uint64_t frames = 0, fixedSteps = 0;
  bool inFixed = false;
};
Clock& C() {
  static Clock c;
  return c;
}
}  // namespace

float Time::deltaTime() { return C().inFixed ? kFixedDeltaTime : C().delta; }
float Time::unscaledDeltaTime() { return C().unscaledDelta; }
float Time::timeScale() { return C().scale; }
void Time::SetTimeScale(float s) { C().scale = std::max(0.0f, s); }
float Time::time() { return static_cast<float>(C().game); }
double Time::timeAsDouble() { return C().game; }
float Time::realtimeSinceStartup() { return static_cast<float>(C().real); }
double Time::realtimeAsDouble() { return C().real; }
uint64_t Time::frameCount() { return C().frames; }
uint64_t Time::fixedStepCount() { return C().fixedSteps; }

void Time::Reset() { C() = Clock{}; }

void Time::BeginFrame(float realDelta) {
  auto& c = C();
  c.frames++;
  c.unscaledDelta = std::max(0.0f, realDelta);
  c.delta = c.unscaledDelta * c.scale;
  c.real += c.unscaledDelta;
  c.game += c.delta;
  c.accumulator += c.delta;
}

int Time::TakeFixedSteps() {
  auto& c = C();
  // A small epsilon keeps exact frame times (0.02 s) from losing a step to rounding.
  constexpr double eps = 1e-9;
  // With 0.05 s accumulated, n is 2 and about 0.01 s is carried to the next frame.
  int n = static_cast<int>((c.accumulator + eps) / kFixedDeltaTime);
  if (n > kMaxFixedStepsPerFrame) {
    n = kMaxFixedStepsPerFrame;
    // A 0.5 s frame asks for 25 steps and gets 8; the game clock still advances in full.
    c.accumulator = 0;  // drop the backlog rather than spiral
  } else {
    c.accumulator = std::max(0.0, c.accumulator - n * static_cast<double>(kFixedDeltaTime));
  }
  return n;
}

void Time::EnterFixedStep() {
  C().inFixed = true;
  C().fixedSteps++;
}

void Time::LeaveFixedStep() { C().inFixed = false; }

}  // namespace wl
