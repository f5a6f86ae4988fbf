// The agent component's walking rule.
#include <gtest/gtest.h>

#include "enemies/RVO/Steering.h"

namespace RVO {
namespace {

// The two random draws are inputs here, so the jitter is predictable and each expected velocity
// can be worked out by hand.
struct SteerCase {
  const char* name;
  Vector2 position;
  Vector2 target;
  float moveSpeed;
  // A fraction of a full turn: 0.25 points the jitter along +y and 0.5 along -x.
  float angleDraw;
  // Scales the jitter's length, at most 0.0001, so 0.5 gives 0.00005.
  float lengthDraw;
  Vector2 expected;
};

class SteeringTest : public ::testing::TestWithParam<SteerCase> {};

TEST_P(SteeringTest, PreferredVelocity) {
  const SteerCase& c = GetParam();
  const Vector2 v = preferredVelocityToward(c.position, c.target, c.moveSpeed, c.angleDraw, c.lengthDraw);
  EXPECT_NEAR(v.x, c.expected.x, 1e-7f);
  EXPECT_NEAR(v.y, c.expected.y, 1e-7f);
}

// For (30, 40) the goal shrinks to (0.6, 0.8), and times 0.5 / 10 gives (0.03, 0.04). An offset of
// length 0.5 is not stretched to one.
INSTANTIATE_TEST_SUITE_P(
    Rule, SteeringTest,
    ::testing::Values(
        SteerCase{"FarTargetGivesUnitGoalTimesSpeedOverTen", {0.0f, 0.0f}, {30.0f, 40.0f}, 0.5f, 0.0f, 0.0f,
                  {0.03f, 0.04f}},
        SteerCase{"InsideOneUnitTheGoalShrinks", {2.0f, 2.0f}, {2.0f, 2.5f}, 0.8f, 0.0f, 0.0f, {0.0f, 0.04f}},
        SteerCase{"OnTheTargetOnlyJitterRemains", {1.0f, 1.0f}, {1.0f, 1.0f}, 0.8f, 0.25f, 0.5f, {0.0f, 0.00005f}},
        SteerCase{"JitterAddsAtMostATenThousandth", {0.0f, 0.0f}, {-5.0f, 0.0f}, 1.0f, 0.5f, 0.999f,
                  {-0.1f - 0.0000999f, 0.0f}}),
    [](const ::testing::TestParamInfo<SteerCase>& info) { return info.param.name; });

TEST(SteeringSlowdownTest, ApproachingThePlayerGetsEverSlower) {
  const Vector2 player(0.0f, 0.0f);
  float previous = abs(preferredVelocityToward(Vector2(3.0f, 0.0f), player, 0.6f, 0.0f, 0.0f));
  for (float distance : {1.0f, 0.8f, 0.5f, 0.2f, 0.05f}) {
    const float speed = abs(preferredVelocityToward(Vector2(distance, 0.0f), player, 0.6f, 0.0f, 0.0f));
    // At 3 and at 1 the speed is the same 0.06, so the first comparison needs the slack.
    EXPECT_LT(speed, previous + 1e-7f) << distance;
    EXPECT_NEAR(speed, 0.06f * distance, 1e-6f) << distance;
    previous = speed;
  }
}

}  // namespace
}  // namespace RVO
