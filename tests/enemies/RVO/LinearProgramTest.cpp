// The velocity solvers on small hand-made half-plane sets with known answers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enemies/RVO/LinearProgram.h"

namespace RVO {
namespace {

// Allowed velocities lie left of the direction, so these read as "x >= c", "x <= c" and so on.
Line atLeastX(float c) { return {Vector2(c, 0.0f), Vector2(0.0f, -1.0f)}; }
Line atMostX(float c) { return {Vector2(c, 0.0f), Vector2(0.0f, 1.0f)}; }
Line atLeastY(float c) { return {Vector2(0.0f, c), Vector2(1.0f, 0.0f)}; }

struct DiscCase {
  const char* name;
  std::vector<Line> lines;
  float radius;
  Vector2 preferred;
  // When set, preferred is a unit direction to go as far along as possible, so (1, 0) in a disc of
  // radius 2 ends at (2, 0) and not at (1, 0).
  bool directionOpt;
  std::size_t failedAt;  // lines.size() when solvable
  Vector2 expected;
};

class OptimizeInDiscTest : public ::testing::TestWithParam<DiscCase> {};

TEST_P(OptimizeInDiscTest, FindsTheClosestAllowedVelocity) {
  const DiscCase& c = GetParam();
  // Starts far from each expected answer, so a solver that returns without writing the result
  // fails the case.
  Vector2 result(99.0f, 99.0f);
  EXPECT_EQ(optimizeInDisc(c.lines, c.radius, c.preferred, c.directionOpt, result), c.failedAt);
  EXPECT_NEAR(result.x, c.expected.x, 1e-5f);
  EXPECT_NEAR(result.y, c.expected.y, 1e-5f);
}

// A preferred (3, 4) has length 5 and is scaled to the disc's radius 2, giving (1.2, 1.6). Where x
// = 1 meets that disc, y is sqrt(4 - 1) = 1.7320508.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptimizeInDiscTest,
    ::testing::Values(
        DiscCase{"NoLinesKeepsAnAllowedSpeed", {}, 2.0f, {0.6f, -0.8f}, false, 0, {0.6f, -0.8f}},
        DiscCase{"NoLinesClipsToMaxSpeed", {}, 2.0f, {3.0f, 4.0f}, false, 0, {1.2f, 1.6f}},
        DiscCase{"ProjectsOntoOneLine", {atLeastX(1.0f)}, 5.0f, {0.0f, 0.5f}, false, 1, {1.0f, 0.5f}},
        DiscCase{"SatisfiedLineChangesNothing", {atLeastX(-1.0f)}, 5.0f, {0.0f, 0.5f}, false, 1, {0.0f, 0.5f}},
        DiscCase{"CornerOfTwoLines", {atLeastX(1.0f), atLeastY(1.0f)}, 5.0f, {0.0f, 0.0f}, false, 2, {1.0f, 1.0f}},
        DiscCase{"LineAndDiscMeet", {atLeastX(1.0f)}, 2.0f, {0.0f, 3.0f}, false, 1, {1.0f, 1.7320508f}},
        DiscCase{"LineOutsideTheDisc", {atLeastX(3.0f)}, 2.0f, {0.0f, 0.0f}, false, 0, {0.0f, 0.0f}},
        DiscCase{"ContradictionReportsTheSecondLine",
                 {atLeastX(1.0f), atMostX(-1.0f)}, 5.0f, {0.0f, 0.0f}, false, 1, {1.0f, 0.0f}},
        DiscCase{"DirectionGoesToTheRim", {}, 2.0f, {1.0f, 0.0f}, true, 0, {2.0f, 0.0f}},
        DiscCase{"DirectionAlongALine", {atMostX(-1.0f)}, 2.0f, {0.0f, 1.0f}, true, 1, {-1.0f, 1.7320508f}}),
    [](const ::testing::TestParamInfo<DiscCase>& info) { return info.param.name; });

// At a given x the two lines are missed by 1 - x and x + 1, so the larger miss is smallest at x =
// 0, where both are 1. Neither depends on y, so only x is checked.
TEST(MinimizeMaxViolationTest, SplitsTheDifferenceBetweenContradictingAgentLines) {
  const std::vector<Line> lines = {atLeastX(1.0f), atMostX(-1.0f)};
  Vector2 result;
  std::vector<Line> scratch;
  const std::size_t failed = optimizeInDisc(lines, 5.0f, Vector2(0.0f, 0.3f), false, result);
  ASSERT_EQ(failed, 1u);
  minimizeMaxViolation(lines, 0, failed, 5.0f, result, scratch);
  EXPECT_NEAR(result.x, 0.0f, 1e-5f);
}

// The count of 1 keeps the first line out of the trade: x stays at 1 although the second line is
// then missed by 2.
TEST(MinimizeMaxViolationTest, ObstacleLinesStayHard) {
  const std::vector<Line> lines = {atLeastX(1.0f), atMostX(-1.0f)};  // the first one is an obstacle's
  Vector2 result;
  std::vector<Line> scratch;
  const std::size_t failed = optimizeInDisc(lines, 5.0f, Vector2(0.0f, 0.3f), false, result);
  minimizeMaxViolation(lines, 1, failed, 5.0f, result, scratch);
  EXPECT_NEAR(result.x, 1.0f, 1e-5f);
}

// The three away vectors sum to zero, so the misses 1 - dot(v, away) average 1 at any v, and the
// largest is down to 1 only at v = 0.
TEST(MinimizeMaxViolationTest, EvensOutThreeAgentLinesAroundAPoint) {
  // Three agents pushing from 120 degrees apart, each asking for speed 1 away from it: no velocity
  // meets all, and the fairest answer is to stay put.
  std::vector<Line> lines;
  for (int k = 0; k < 3; ++k) {
    const float a = 2.0943951f * k;
    const Vector2 away(std::cos(a), std::sin(a));
    lines.push_back({away, Vector2(away.y, -away.x)});  // allowed: dot(v, away) >= 1
  }
  Vector2 result;
  std::vector<Line> scratch;
  const std::size_t failed = optimizeInDisc(lines, 2.0f, Vector2(0.5f, 0.5f), false, result);
  ASSERT_LT(failed, lines.size());
  minimizeMaxViolation(lines, 0, failed, 2.0f, result, scratch);
  EXPECT_NEAR(result.x, 0.0f, 1e-4f);
  EXPECT_NEAR(result.y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace RVO
