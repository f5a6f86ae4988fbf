#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/MainLoop.h"

namespace {

// Headless: exact 1/60 s frames until the run says it is over, then finished, once.
TEST(DesktopMainLoop, RunsExactFramesUntilTheRunEndsThenFinishesOnce) {
  std::vector<float> frames;
  int finished = 0;
  wl::RunMainLoop({.frame =
                       [&](float dt) {
                         if (frames.size() == 5) return false;
                         frames.push_back(dt);
                         return true;
                       },
                   .finished = [&] { ++finished; },
                   .realTime = false});
  ASSERT_EQ(frames.size(), 5u);
  for (float dt : frames) EXPECT_EQ(dt, wl::kMainLoopFrameSeconds);
  EXPECT_EQ(finished, 1);
}

// In real time the loop keeps to at most 60 frames a second and hands on the measured times.
TEST(DesktopMainLoop, RealTimeFramesAreAtMostSixtyASecond) {
  std::vector<float> frames;
  const auto start = std::chrono::steady_clock::now();
  wl::RunMainLoop({.frame =
                       [&](float dt) {
                         if (frames.size() == 7) return false;
                         frames.push_back(dt);
                         return true;
                       },
                   .finished = {},
                   .realTime = true});
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(seconds, 6 * wl::kMainLoopFrameSeconds * 0.9);
  for (size_t i = 1; i < frames.size(); ++i) {
    EXPECT_GT(frames[i], 0.0f);
    EXPECT_LE(frames[i], 0.25f);
  }
}

}  // namespace
