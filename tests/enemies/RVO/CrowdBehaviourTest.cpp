// What players see of the crowd: enemies pass each other, pack around the player without
// overlapping, and walk around walls instead of through them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "enemies/RVO/RvoSimulator.h"
#include "enemies/RVO/Steering.h"
#include "tests/enemies/RVO/CrowdTestSupport.h"

namespace RVO::testing {
namespace {

using CrowdTest = SimulatorTest;

// Steers every agent toward its goal at its walking speed as the agent component does, then
// steps once.
void stepToward(RVO动态避障器管理器Mgr& sim, const std::vector<int>& ids, const std::vector<Vector2>& goals,
                const std::vector<float>& moveSpeeds, std::mt19937& rng) {
  std::uniform_real_distribution<float> draw(0.0f, 1.0f);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    sim.setAgentPrefVelocity给予代理移动的速度(
        ids[i], preferredVelocityToward(sim.getAgentPosition(ids[i]), goals[i], moveSpeeds[i], draw(rng), draw(rng)));
  }
  sim.doStep执行步骤();
}

struct HeadOnCase {
  const char* name;
  float offset;  // sideways distance between the two paths
  float radiusA;
  float radiusB;
  float speedA;  // walking speed as the agent component gets it (world speed x 10)
  float speedB;
};

class HeadOnTest : public SimulatorTest, public ::testing::WithParamInterface<HeadOnCase> {};

TEST_P(HeadOnTest, TwoAgentsPassWithoutTouching) {
  const HeadOnCase& c = GetParam();
  useGameDefaults();
  const Vector2 startA(-6.0f, 0.0f);
  const Vector2 startB(6.0f, c.offset);
  const std::vector<int> ids = {sim.addAgent添加物体(startA), sim.addAgent添加物体(startB)};
  sim.setAgentRadius(ids[0], c.radiusA);
  sim.setAgentRadius(ids[1], c.radiusB);
  const float combined = c.radiusA + c.radiusB;
  const std::vector<Vector2> goals = {startB, startA};
  const std::vector<float> speeds = {c.speedA, c.speedB};
  std::mt19937 rng(5);

  // Long enough to cover the 12 units at the slower walker's pace twice over.
  const int frames = static_cast<int>(12.0f / (std::min(c.speedA, c.speedB) / 10.0f * 0.25f) * 2.0f);
  float closest = 1e9f;
  for (int frame = 0; frame < frames; ++frame) {
    stepToward(sim, ids, goals, speeds, rng);
    closest = std::min(closest, abs(sim.getAgentPosition(ids[0]) - sim.getAgentPosition(ids[1])));
  }
  EXPECT_GE(closest, combined * 0.999f);
  EXPECT_LT(abs(sim.getAgentPosition(ids[0]) - startB), 0.5f) << "A never got past B";
  EXPECT_LT(abs(sim.getAgentPosition(ids[1]) - startA), 0.5f) << "B never got past A";
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, HeadOnTest,
    ::testing::Values(HeadOnCase{"ExactlyHeadOn", 0.0f, 0.45f, 0.45f, 10.0f, 10.0f},
                      HeadOnCase{"SlightlyOffset", 0.2f, 0.45f, 0.45f, 10.0f, 10.0f},
                      HeadOnCase{"BigAndSmall", 0.0f, 1.2f, 0.3f, 10.0f, 10.0f},
                      HeadOnCase{"FastMeetsSlow", 0.1f, 0.45f, 0.45f, 19.0f, 4.0f},
                      HeadOnCase{"AtTheGamesWalkingSpeeds", 0.0f, 0.45f, 0.45f, 0.85f, 0.36f}),
    [](const ::testing::TestParamInfo<HeadOnCase>& info) { return info.param.name; });

TEST_F(CrowdTest, TwoThousandEnemiesClosingInOnThePlayerNeverOverlapMuch) {
  useGameDefaults();
  // Shoulder to shoulder on a slightly shaken grid, each at its own walking speed.
  std::mt19937 rng(2024);
  std::uniform_real_distribution<float> shake(-0.05f, 0.05f);
  std::uniform_real_distribution<float> walkingSpeed(0.36f, 0.85f);
  std::vector<int> ids;
  std::vector<float> speeds;
  for (int row = 0; row < 40; ++row) {
    for (int col = 0; col < 50; ++col) {
      ids.push_back(sim.addAgent添加物体(Vector2(1.0f * (col - 24.5f) + shake(rng), 1.0f * (row - 19.5f) + shake(rng))));
      speeds.push_back(walkingSpeed(rng));
    }
  }
  const std::vector<Vector2> goals(ids.size(), Vector2(0.0f, 0.0f));
  ASSERT_LE(worstOverlap(sim, ids), 0.0f);

  float worst = 0.0f;
  int worstFrame = -1;
  for (int frame = 0; frame < 600; ++frame) {
    stepToward(sim, ids, goals, speeds, rng);
    const float overlap = worstOverlap(sim, ids);
    if (overlap > worst) {
      worst = overlap;
      worstFrame = frame;
    }
  }
  EXPECT_LE(worst, 0.05f) << "after frame " << worstFrame;

  // The middle is packed by now: a disc of radius 10 holds over 300 bodies.
  int packed = 0;
  for (int id : ids) packed += abs(sim.getAgentPosition(id)) < 10.0f;
  EXPECT_GT(packed, 300);
}

TEST_F(CrowdTest, CrowdArrivingAtTheGoalSurroundsItInsteadOfPilingUp) {
  useGameDefaults();
  std::mt19937 rng(99);
  std::uniform_real_distribution<float> angle(0.0f, 2.0f * std::numbers::pi_v<float>);
  std::uniform_real_distribution<float> distance(12.0f, 20.0f);
  std::vector<int> ids;
  while (ids.size() < 120) {
    const float a = angle(rng);
    const float r = distance(rng);
    const Vector2 p(r * std::cos(a), r * std::sin(a));
    bool clear = true;
    for (int id : ids) clear &= abs(sim.getAgentPosition(id) - p) > 1.0f;
    if (clear) ids.push_back(sim.addAgent添加物体(p));
  }
  const Vector2 goal(3.0f, -2.0f);
  const std::vector<Vector2> goals(ids.size(), goal);
  const std::vector<float> speeds(ids.size(), 10.0f);  // 1 unit per second, to arrive quickly
  for (int frame = 0; frame < 400; ++frame) stepToward(sim, ids, goals, speeds, rng);

  EXPECT_LE(worstOverlap(sim, ids), 0.05f);
  // 120 bodies of radius 0.45 packed tightly would fill a disc of radius about 5.2; one pile
  // would put half of them within a unit of the goal.
  std::vector<float> distances;
  int sectors[8] = {};
  for (int id : ids) {
    const Vector2 offset = sim.getAgentPosition(id) - goal;
    distances.push_back(abs(offset));
    if (abs(offset) < 3.0f) {
      const float a = std::atan2(offset.y, offset.x) + std::numbers::pi_v<float>;
      ++sectors[std::min(7, static_cast<int>(a / (std::numbers::pi_v<float> / 4.0f)))];
    }
  }
  std::sort(distances.begin(), distances.end());
  EXPECT_LT(distances.front(), 1.0f) << "nobody reached the goal";
  EXPECT_LT(distances.back(), 12.0f) << "someone never arrived";
  EXPECT_GT(distances[distances.size() / 2], 2.5f);
  EXPECT_LT(distances[distances.size() / 2], 6.5f);
  for (int s = 0; s < 8; ++s) EXPECT_GE(sectors[s], 1) << "nobody close on side " << s;
}

TEST_F(CrowdTest, AgentsFlowAroundABoxInsteadOfEnteringIt) {
  useGameDefaults();
  // A 4 x 4 crate between a band of enemies and the player, laid out as the map component does.
  // The player stands just past its upper corner: a goal dead behind the middle of a face is a
  // local minimum for any local planner, which the moving player never holds for long.
  const float half = 2.0f;
  sim.addObstacle添加障碍物体({Vector2(half, half), Vector2(-half, half), Vector2(-half, -half), Vector2(half, -half)});
  sim.processObstacles();

  std::vector<int> ids;
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 4; ++col) ids.push_back(sim.addAgent添加物体(Vector2(-14.0f + 1.2f * col, -3.0f + 1.2f * row)));
  }
  const Vector2 player(10.0f, 3.0f);
  const std::vector<Vector2> goals(ids.size(), player);
  const std::vector<float> speeds(ids.size(), 10.0f);
  std::mt19937 rng(17);

  auto distanceToBox = [&](Vector2 p) {
    const float dx = std::max(std::fabs(p.x) - half, 0.0f);
    const float dy = std::max(std::fabs(p.y) - half, 0.0f);
    const bool inside = std::fabs(p.x) < half && std::fabs(p.y) < half;
    return inside ? -1.0f : std::sqrt(dx * dx + dy * dy);
  };
  float closest = 1e9f;
  for (int frame = 0; frame < 600; ++frame) {
    stepToward(sim, ids, goals, speeds, rng);
    for (int id : ids) closest = std::min(closest, distanceToBox(sim.getAgentPosition(id)));
  }
  EXPECT_GE(closest, 0.45f * 0.95f) << "an agent cut into the box";
  int behind = 0;
  for (int id : ids) behind += sim.getAgentPosition(id).x > half;
  EXPECT_EQ(behind, static_cast<int>(ids.size())) << "agents stuck in front of the box";
}

}  // namespace
}  // namespace RVO::testing
