/*
 * Drives the pause tied to the window's focus: losing focus or being hidden stops scaled time, and
 * regaining focus brings the earlier scale back. The hooks are static state that captures a test's
 * locals by reference, so each test that sets one clears it before those locals go away.
 */
#include "engine/sdl/FocusHooks.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "tests/support/EngineTest.h"

namespace wl {
namespace {
using FocusHooksTest = wl::test::EngineTest;

TEST_F(FocusHooksTest, LosingFocusPausesAndMutesAndComingBackRestores) {
  std::vector<bool> mutes;
  FocusHooks::SetMuteHook([&](bool muted) { mutes.push_back(muted); });
  Time::SetTimeScale(1.5f);
  FocusHooks::FocusLost();
  // Saving the scale again here would store the paused 0, and regaining focus would then restore 0
  // instead of 1.5.
  FocusHooks::FocusLost();  // repeated notices change nothing
  EXPECT_TRUE(FocusHooks::paused());
  EXPECT_EQ(Time::timeScale(), 0);
  const float before = Time::time();
  Step(10, 0.1f);
  EXPECT_EQ(Time::time(), before);
  FocusHooks::FocusGained();
  FocusHooks::FocusGained();
  EXPECT_FALSE(FocusHooks::paused());
  EXPECT_EQ(Time::timeScale(), 1.5f);
  EXPECT_EQ(mutes, (std::vector<bool>{true, false}));
  FocusHooks::SetMuteHook(nullptr);
}

TEST_F(FocusHooksTest, GoingOutOfSightPausesAndRunsTheHiddenHookEachTime) {
  int hidden = 0;
  FocusHooks::SetHiddenHook([&] { ++hidden; });
  FocusHooks::Hidden();
  EXPECT_TRUE(FocusHooks::paused());
  EXPECT_EQ(Time::timeScale(), 0);
  // Already paused, yet this hook runs again, unlike the mute hook.
  FocusHooks::Hidden();
  EXPECT_EQ(hidden, 2) << "each notice may be the last chance to keep the save";
  FocusHooks::FocusGained();
  EXPECT_EQ(Time::timeScale(), 1);
  FocusHooks::SetHiddenHook(nullptr);
}

TEST_F(FocusHooksTest, ResetForgetsAPause) {
  FocusHooks::FocusLost();
  Restart();
  EXPECT_FALSE(FocusHooks::paused());
  FocusHooks::FocusGained();  // must not restore a stale scale
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace wl
