#pragma once
// Game clock (scaled, stands still at scale 0), real clock, frame and fixed-step counters.
#include <cstdint>

namespace wl {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr int kMaxFixedStepsPerFrame = 8;  // catch-up bound after a long frame

  static float deltaTime();          // scaled; equals the fixed step inside FixedUpdate
  static float unscaledDeltaTime();
  static float fixedDeltaTime() { return kFixedDeltaTime; }
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values clamp to 0
  static float time();                // game clock in seconds
  static double timeAsDouble();
  static float realtimeSinceStartup();
  static double realtimeAsDouble();
  static uint64_t frameCount();
  static uint64_t fixedStepCount();

 private:
  friend class Engine;
  static void Reset();
  static void BeginFrame(float realDelta);
  // Returns the number of fixed steps to run this frame and advances the accumulator.
  static int TakeFixedSteps();
  static void EnterFixedStep();
  static void LeaveFixedStep();
};

}  // namespace wl
