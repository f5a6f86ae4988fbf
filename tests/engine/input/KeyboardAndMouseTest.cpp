/*
 * Checks the difference between lasting input state and what belongs to a single frame. Held keys,
 * held buttons and the pointer position stay until something changes them, while down and up edges
 * and scroll are gone after the next Step. Each expectation therefore depends on how many Steps
 * came before it.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

using namespace wl;

namespace {
using KeyboardAndMouseTest = wl::test::EngineTest;

// down and up mark the frame of a change, held the state at its end, so all three are independent.
struct KeyState {
  bool held, down, up;
};
void ExpectKey(Key k, KeyState s) {
  EXPECT_EQ(Input::GetKey(k), s.held);
  EXPECT_EQ(Input::GetKeyDown(k), s.down);
  EXPECT_EQ(Input::GetKeyUp(k), s.up);
}
}  // namespace

TEST_F(KeyboardAndMouseTest, KeyGoesDownIsHeldThenGoesUp) {
  PressKey(Key::Space);
  Step();
  ExpectKey(Key::Space, {true, true, false});
  Step();
  ExpectKey(Key::Space, {true, false, false});
  PressKey(Key::Space);  // auto-repeat is no new press
  Step();
  ExpectKey(Key::Space, {true, false, false});
  ReleaseKey(Key::Space);
  Step();
  ExpectKey(Key::Space, {false, false, true});
  Step();
  ExpectKey(Key::Space, {false, false, false});
  ExpectKey(Key::Return, {false, false, false});
}

TEST_F(KeyboardAndMouseTest, TapWithinOneFrameRegistersBothEdges) {
  Step([] {
    Input::FeedKey(Key::F5, true);
    Input::FeedKey(Key::F5, false);
  });
  // The key ends the frame released, yet both edges are reported; code that polls only once a
  // frame would otherwise miss a quick tap.
  ExpectKey(Key::F5, {false, true, true});
  Step();
  ExpectKey(Key::F5, {false, false, false});
}

TEST_F(KeyboardAndMouseTest, MouseButtonsHaveEdgesAndScrollLastsOneFrame) {
  EXPECT_FALSE(Input::mousePresent());
  Step([] {
    Input::FeedMouseMove({120, 40});
    Input::FeedMouseButton(1, true);
    Input::FeedScroll(1);
    Input::FeedScroll(0.5f);
  });
  EXPECT_TRUE(Input::mousePresent());
  EXPECT_EQ(Input::mousePosition(), Vec2(120, 40));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  // Scroll reports within a frame add up: 1 + 0.5.
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 1.5f);

  // No new events: the edge and the scroll clear, while the button and the position stay.
  Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  EXPECT_EQ(Input::mouseScrollDelta(), 0);
  EXPECT_EQ(Input::mousePosition(), Vec2(120, 40));

  PointerButton(1, false);
  Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1));
  Step();
  EXPECT_FALSE(Input::GetMouseButtonUp(1));
  // A button number no mouse has reads as not pressed.
  EXPECT_FALSE(Input::GetMouseButton(99));
}

TEST_F(KeyboardAndMouseTest, EngineResetReleasesEverything) {
  Step([] {
    Input::FeedKey(Key::W, true);
    Input::FeedMouseButton(0, true);
    Input::FeedTouch(3, TouchPhase::Began, {1, 1});
  });
  // The key, button and touch are never released, so the restart itself has to clear them.
  Restart();
  EXPECT_FALSE(Input::GetKey(Key::W));
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::mousePresent());
}
