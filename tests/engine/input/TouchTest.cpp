/*
 * Follows touches from landing to lifting, as game code sees them through touchCount and GetTouch.
 * Reports fed within one frame merge into a single phase and a total movement per touch, and a
 * touch that gets no report turns Stationary. An ended touch stays listed for one frame, so
 * indices can shift on the next Step, and fingerId is what identifies a finger.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

using namespace wl;

namespace {
using TouchTest = wl::test::EngineTest;

void ExpectTouch(int index, int finger, TouchPhase phase, Vec2 pos, Vec2 delta) {
  SCOPED_TRACE(::testing::Message() << "touch " << index);
  // Guards the GetTouch call below. It leaves only this helper, not the test, so callers check the
  // count themselves where it matters.
  ASSERT_LT(index, Input::touchCount());
  Touch t = Input::GetTouch(index);
  EXPECT_EQ(t.fingerId, finger);
  EXPECT_EQ(t.phase, phase);
  EXPECT_EQ(t.position, pos);
  EXPECT_EQ(t.deltaPosition, delta);
}
}  // namespace

TEST_F(TouchTest, TwoFingersGoThroughTheirPhasesOverFrames) {
  Finger(7, TouchPhase::Began, {10, 10});
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  ExpectTouch(0, 7, TouchPhase::Began, {10, 10}, {});

  Step([] {
    Input::FeedTouch(2, TouchPhase::Began, {300, 50});
    Input::FeedTouch(7, TouchPhase::Moved, {15, 20});
  });
  ASSERT_EQ(Input::touchCount(), 2);
  // Finger 7 keeps index 0 although finger 2 was fed first this frame: order follows landing, not
  // reports. The delta is (15, 20) - (10, 10).
  ExpectTouch(0, 7, TouchPhase::Moved, {15, 20}, {5, 10});
  ExpectTouch(1, 2, TouchPhase::Began, {300, 50}, {});

  Finger(2, TouchPhase::Moved, {290, 50});
  Step();
  ExpectTouch(0, 7, TouchPhase::Stationary, {15, 20}, {});
  ExpectTouch(1, 2, TouchPhase::Moved, {290, 50}, {-10, 0});

  Step([] {
    Input::FeedTouch(7, TouchPhase::Ended, {16, 20});
    Input::FeedTouch(2, TouchPhase::Canceled, {290, 50});
  });
  ASSERT_EQ(Input::touchCount(), 2);  // an ending touch is still seen for its last frame
  ExpectTouch(0, 7, TouchPhase::Ended, {16, 20}, {1, 0});
  ExpectTouch(1, 2, TouchPhase::Canceled, {290, 50}, {});

  Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchTest, SeveralReportsInOneFrameAddUpAndKeepThePress) {
  Step([] {
    Input::FeedTouch(1, TouchPhase::Began, {0, 0});
    Input::FeedTouch(1, TouchPhase::Moved, {4, 0});
  });
  // Began outranks the later Moved, so the press isn't lost, and the delta counts from the landing
  // point.
  ExpectTouch(0, 1, TouchPhase::Began, {4, 0}, {4, 0});
  Step([] {
    Input::FeedTouch(1, TouchPhase::Moved, {6, 1});
    Input::FeedTouch(1, TouchPhase::Moved, {9, 3});
    Input::FeedTouch(1, TouchPhase::Stationary, {9, 3});
  });
  // The closing Stationary report doesn't hide the movement. The delta spans the whole frame, (9,
  // 3) - (4, 0), not just the last report.
  ExpectTouch(0, 1, TouchPhase::Moved, {9, 3}, {5, 3});
}

TEST_F(TouchTest, AFingerCanLiftAndLandAgainInOneFrame) {
  Finger(0, TouchPhase::Began, {5, 5});
  Step();
  Step([] {
    Input::FeedTouch(0, TouchPhase::Ended, {5, 5});
    Input::FeedTouch(0, TouchPhase::Began, {80, 80});
  });
  // Both entries carry finger id 0: the old touch ending and the new one starting, in that order.
  // The jump to (80, 80) is no movement, so both deltas are zero.
  ASSERT_EQ(Input::touchCount(), 2);
  ExpectTouch(0, 0, TouchPhase::Ended, {5, 5}, {});
  ExpectTouch(1, 0, TouchPhase::Began, {80, 80}, {});
  Step();
  // The ended touch has gone, and the new one moves from index 1 to index 0.
  ASSERT_EQ(Input::touchCount(), 1);
  ExpectTouch(0, 0, TouchPhase::Stationary, {80, 80}, {});
}

TEST_F(TouchTest, OutOfRangeIndexIsAnErrorNotACrash) {
  LogCapture log;
  Touch t = Input::GetTouch(0);
  // The returned touch has finger id 0, which is also a valid id, so callers must check touchCount
  // rather than the id.
  EXPECT_EQ(t.fingerId, 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}
