/*
 * Checks how frame time becomes fixed steps and clock readings under different time scales. A
 * component counts its fixed updates, and each table row compares that count after a restart.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "tests/support/EngineTest.h"

using namespace wl;

namespace {
class FixedCounter : public Component {
 public:
  int steps = 0;
  float seenDelta = 0;
  void FixedUpdate() override {
    ++steps;
    // During a fixed update deltaTime gives the fixed step, not the length of the frame.
    seenDelta = Time::deltaTime();
  }
};
}  // namespace
using TimeTest = wl::test::EngineTest;

TEST_F(TimeTest, FixedStepsFollowTheScaledAccumulator) {
  struct Case {
    float scale, frame;
    int frames, steps;
  } cases[] = {
      {1, 0.02f, 50, 50},       // one step a frame
      {1, 1 / 60.f, 60, 50},    // one second of 60 Hz frames
      {0.5f, 1 / 60.f, 60, 25}, // half speed
      {0, 1 / 60.f, 60, 0},     // paused: no fixed step at all
      {1, 1.0f, 1, Time::kMaxFixedStepsPerFrame},  // a long stall is capped
  };
  for (const auto& c : cases) {
    Restart();
    auto* f = GameObject::Create("f")->AddComponent<FixedCounter>();
    // A frame of zero length lets the component start without adding time that would shift the
    // step count.
    Step(1, 0);  // Start
    Time::SetTimeScale(c.scale);
    Step(c.frames, c.frame);
    EXPECT_EQ(f->steps, c.steps) << "scale " << c.scale << " frame " << c.frame;
    // Without a fixed step seenDelta is still 0, so there is nothing to compare.
    if (c.steps) {
      EXPECT_FLOAT_EQ(f->seenDelta, Time::fixedDeltaTime());
    }
  }
  Time::SetTimeScale(1);
}

TEST_F(TimeTest, ClocksAndCounters) {
  Step(10, 0.1f);
  Time::SetTimeScale(0);
  Step(10, 0.1f);
  // Only the first ten frames count towards game time, while real time and the frame counter take
  // in all twenty.
  EXPECT_NEAR(Time::time(), 1.0f, 1e-5f);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-5f);
  EXPECT_EQ(Time::frameCount(), 20u);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  Time::SetTimeScale(1);
}
