#include "engine/sdl/FocusHooks.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/Time.h"

namespace wl {
namespace {

TEST(FocusHooksTest, LosingFocusPausesAndMutesAndComingBackRestores) {
  Engine::Get().Reset();
  std::vector<bool> mutes;
  FocusHooks::SetMuteHook([&](bool muted) { mutes.push_back(muted); });
  Time::SetTimeScale(1.5f);
  FocusHooks::FocusLost();
  FocusHooks::FocusLost();  // repeated notices change nothing
  EXPECT_TRUE(FocusHooks::paused());
  EXPECT_EQ(Time::timeScale(), 0);
  const float before = Time::time();
  Engine::Get().RunFrames(10, 0.1f);
  EXPECT_EQ(Time::time(), before);
  FocusHooks::FocusGained();
  FocusHooks::FocusGained();
  EXPECT_FALSE(FocusHooks::paused());
  EXPECT_EQ(Time::timeScale(), 1.5f);
  EXPECT_EQ(mutes, (std::vector<bool>{true, false}));
  FocusHooks::SetMuteHook(nullptr);
}

TEST(FocusHooksTest, ResetForgetsAPause) {
  Engine::Get().Reset();
  FocusHooks::FocusLost();
  Engine::Get().Reset();
  EXPECT_FALSE(FocusHooks::paused());
  FocusHooks::FocusGained();  // must not restore a stale scale
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace wl
