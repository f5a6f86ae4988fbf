#pragma once
// The base of every test that runs frames: a fresh engine on a 1920 x 1080 headless screen,
// frames stepped with an exact frame time, input queued for the next frame and fed the way the
// window backend feeds it, and a scratch data folder. Area fixtures derive from it; a plain
// test names it as its suite: `using FooTest = wl::test::EngineTest;`.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Math.h"
#include "engine/input/Input.h"
#include "tests/support/ScratchFolder.h"

namespace wl::test {

class TestBackend;

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.f / kFramesPerSecond;

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  // The scene graph and trigger contacts must validate; then nothing of a test outlives it:
  // objects, routines and queued input end here.
  void TearDown() override;

  // Back to a fresh engine inside a test, for each case of a table: every object, routine,
  // clock, input state and queued input goes.
  static void Restart();

  // Frames of the test's frame time (kFrameSeconds unless set), or of the time given.
  static void Step(int frames = 1);
  static void Step(int frames, float frameSeconds);
  // One frame whose input frame gets these events.
  static void Step(std::function<void()> feed);
  // Whole frames covering `seconds`.
  static void StepSeconds(float seconds);
  // The frame time of the steps for the rest of the test.
  static void SetFrameSeconds(float seconds);

  // Input for the next frame. Keys and buttons stay held until released, as on a keyboard.
  static void FeedNextFrame(std::function<void()> feed, int framesAhead = 0);
  static void PressKey(Key key);
  static void ReleaseKey(Key key);
  // Screen pixels, origin bottom-left; button 0 is the left one. Down and Up at a point move
  // the pointer there first.
  static void PointerMove(Vec2 at);
  static void PointerButton(int button, bool down);
  static void PointerDown(Vec2 at, int button = 0);
  static void PointerUp(Vec2 at, int button = 0);
  static void Scroll(float delta);
  static void Finger(int fingerId, TouchPhase phase, Vec2 at);
  // The controller's left stick, -1..1 on each axis, y up.
  static void Stick(Vec2 deflection);

  // The persistent data folder of this test.
  const ScratchFolder& DataFolder() const { return dataFolder_; }

 private:
  static TestBackend& Backend();
  static float frameSeconds_;
  ScratchDataFolder dataFolder_;
};

}  // namespace wl::test
