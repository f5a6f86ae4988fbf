/*
 * Checks the easing curve on its own, then scale tweens played frame by frame on one object. The
 * fixture makes that object at scale zero, each test starts a tween, and Frames steps the engine
 * and samples x, so a tween to 1 shows its eased progress directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

using namespace wl;

namespace {
class TweenTest : public wl::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = GameObject::Create("Cell");
    object->transform().SetLocalScale({0, 0, 0});
  }
  // Runs frames and returns the x scale after each.
  std::vector<float> Frames(int n) {
    std::vector<float> xs;
    for (int i = 0; i < n; ++i) {
      Step();
      xs.push_back(object->transform().localScale().x);
    }
    return xs;
  }
  GameObject* object = nullptr;
};
}  // namespace

TEST(EaseTest, OutBackStartsAndEndsOnTheEndpointsAndOvershootsBetween) {
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutBack, 0), 0);
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutBack, 1), 1);
  // The curve is 1 + 2.70158(t-1)^3 + 1.70158(t-1)^2, which at 0.5 gives 1 - 0.3376975 + 0.425395.
  EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f), 1.0876975f, 1e-5f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutBack, 2), 1);  // progress past the end holds the end
}

TEST_F(TweenTest, BackOutOvershootsThenSettlesExactlyOnTarget) {
  RoutineHandle h = Tween::ScaleTo(object->transform(), {1, 1, 1}, 0.2f, Ease::OutBack, false);
  auto xs = Frames(20);
  float peak = *std::max_element(xs.begin(), xs.end());
  // The curve tops out near 1.10 at 58% of the way, and the seventh of twelve frames samples it at
  // 7/12.
  EXPECT_GT(peak, 1.05f);
  EXPECT_LT(peak, 1.15f);
  EXPECT_LT(xs[0], 0.5f);  // it starts from where the scale was
  EXPECT_EQ(object->transform().localScale(), Vec3(1, 1, 1));
  EXPECT_FALSE(h.IsRunning());
  // Done after 0.2 s: twelve frames at 60 per second.
  EXPECT_EQ(xs[11], 1.0f);
  // At 11/12 of the time the curve is still about 1.01, so the tween must not land a frame early.
  EXPECT_NE(xs[10], 1.0f);
}

TEST_F(TweenTest, AtTimeScaleZeroOnlyARealTimeTweenRuns) {
  for (bool realTime : {true, false}) {
    SCOPED_TRACE(realTime ? "real time" : "game time");
    object->transform().SetLocalScale({0, 0, 0});
    Time::SetTimeScale(0);
    Tween::ScaleTo(object->transform(), {2, 2, 2}, 0.2f, Ease::OutBack, realTime);
    // Thirty frames are well past the twelve that 0.2 s takes.
    Frames(30);
    EXPECT_EQ(object->transform().localScale(), realTime ? Vec3(2, 2, 2) : Vec3(0, 0, 0));
    Time::SetTimeScale(1);
  }
}

TEST_F(TweenTest, StopsWhenTheObjectIsDestroyed) {
  RoutineHandle h = Tween::ScaleTo(object->transform(), {1, 1, 1}, 0.2f);
  Frames(3);
  Destroy(object);
  // Three of twelve frames have run, so the tween can stop here only because its object went. The
  // handle is asked because the object must not be touched any more.
  Step(2);
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(TweenTest, ANewScaleTweenReplacesTheRunningOne) {
  RoutineHandle first = Tween::ScaleTo(object->transform(), {3, 3, 3}, 0.5f);
  Frames(3);
  RoutineHandle second = Tween::ScaleTo(object->transform(), {1, 1, 1}, 0.1f);
  EXPECT_FALSE(first.IsRunning());
  // Long enough for the first tween's 30 frames to pass too: had it lived on, it would have
  // finished last and left the scale at 3.
  Frames(40);
  EXPECT_EQ(object->transform().localScale(), Vec3(1, 1, 1));
  EXPECT_FALSE(second.IsRunning());
}

TEST_F(TweenTest, ZeroDurationSetsTheTargetAtOnce) {
  Tween::ScaleTo(object->transform(), {0.5f, 2, 1}, 0);
  EXPECT_EQ(object->transform().localScale(), Vec3(0.5f, 2, 1));
}
