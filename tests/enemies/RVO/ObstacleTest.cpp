// Obstacles: how polygons are stored, the obstacle tree's visibility query and obstacle
// neighbours.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "enemies/RVO/RvoSimulator.h"
#include "tests/enemies/RVO/CrowdTestSupport.h"

namespace RVO::testing {
namespace {

using ObstacleTest = SimulatorTest;

// A box as the map's obstacle component lays out a box collider: counter-clockwise from the
// top-right corner.
std::vector<Vector2> box(Vector2 centre, float halfWidth, float halfHeight) {
  return {centre + Vector2(halfWidth, halfHeight), centre + Vector2(-halfWidth, halfHeight),
          centre + Vector2(-halfWidth, -halfHeight), centre + Vector2(halfWidth, -halfHeight)};
}

// A refused polygon returns -1, adds no vertices and logs once, so two calls leave two log lines.
TEST_F(ObstacleTest, FewerThanTwoVerticesAreRefusedWithAWarning) {
  EXPECT_EQ(sim.addObstacle添加障碍物体({}), -1);
  EXPECT_EQ(sim.addObstacle添加障碍物体({Vector2(1.0f, 1.0f)}), -1);
  EXPECT_EQ(sim.getNumObstacleVertices(), 0);
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[1].level, LogWarning);
}

// Vertex numbers run on from one polygon to the next, and addObstacle添加障碍物体 returns the polygon's
// first. The two-point wall takes 0 and 1 and closes on itself, so each of its ends is the other's
// neighbour; the box then takes 2 to 5.
TEST_F(ObstacleTest, PolygonsAreStoredAsClosedRingsOfVertices) {
  EXPECT_EQ(sim.addObstacle添加障碍物体({Vector2(0.0f, 0.0f), Vector2(4.0f, 0.0f)}), 0);
  const int first = sim.addObstacle添加障碍物体(box(Vector2(10.0f, 0.0f), 1.0f, 2.0f));
  EXPECT_EQ(first, 2);
  EXPECT_EQ(sim.getNumObstacleVertices(), 6);

  EXPECT_EQ(sim.getNextObstacleVertexNo(0), 1);
  EXPECT_EQ(sim.getNextObstacleVertexNo(1), 0);
  // The third corner counter-clockwise from the top right is the bottom left: (10 - 1, 0 - 2).
  EXPECT_EQ(sim.getObstacleVertex(first + 2), Vector2(9.0f, -2.0f));
  EXPECT_EQ(sim.getNextObstacleVertexNo(first + 3), first);
  EXPECT_EQ(sim.getPrevObstacleVertexNo(first), first + 3);
  EXPECT_EQ(sim.getPrevObstacleVertexNo(first + 2), first + 1);
}

struct SightCase {
  const char* name;
  Vector2 from;
  Vector2 to;
  float radius;
  bool visible;
};

class VisibilityTest : public SimulatorTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(VisibilityTest, AgainstOneBox) {
  const SightCase& c = GetParam();
  sim.addObstacle添加障碍物体(box(Vector2(0.0f, 0.0f), 1.0f, 1.0f));
  // Sight is open in every case, even straight through the box, until processObstacles has built
  // the tree.
  EXPECT_TRUE(sim.queryVisibility(c.from, c.to, c.radius)) << "no obstacle tree yet";
  sim.processObstacles();
  EXPECT_EQ(sim.queryVisibility(c.from, c.to, c.radius), c.visible);
}

// The grazing lines run at y = 1.5, half a unit above the box's top at y = 1. A radius of 1
// reaches into the box and is blocked, while 0.4 passes.
INSTANTIATE_TEST_SUITE_P(
    Box, VisibilityTest,
    ::testing::Values(SightCase{"Through", {-5.0f, 0.0f}, {5.0f, 0.0f}, 0.0f, false},
                      SightCase{"ThroughTheOtherWay", {0.0f, 5.0f}, {0.0f, -5.0f}, 0.0f, false},
                      SightCase{"Diagonal", {-3.0f, -3.0f}, {3.0f, 3.0f}, 0.0f, false},
                      SightCase{"Above", {-5.0f, 3.0f}, {5.0f, 3.0f}, 0.0f, true},
                      SightCase{"GrazingWithAWideBody", {-5.0f, 1.5f}, {5.0f, 1.5f}, 1.0f, false},
                      SightCase{"GrazingWithANarrowBody", {-5.0f, 1.5f}, {5.0f, 1.5f}, 0.4f, true},
                      SightCase{"SameSide", {-5.0f, -5.0f}, {-5.0f, 5.0f}, 0.0f, true}),
    [](const ::testing::TestParamInfo<SightCase>& info) { return info.param.name; });

// Two segments cross when each one's ends lie on opposite sides of the other's line. Both tests
// are needed: the first alone would also accept a segment that crosses only the extension of a-b.
bool segmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  const float d1 = leftOf(a, b, c);
  const float d2 = leftOf(a, b, d);
  const float d3 = leftOf(c, d, a);
  const float d4 = leftOf(c, d, b);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// Scattered, partly overlapping boxes make the tree cut edges; a zero-width line of sight must
// still be blocked exactly when it crosses an edge.
TEST_F(ObstacleTest, VisibilityMatchesEdgeCrossingsAmongManyBoxes) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> centre(-20.0f, 20.0f);
  std::uniform_real_distribution<float> half(0.5f, 3.0f);
  std::vector<std::vector<Vector2>> boxes;
  for (int i = 0; i < 12; ++i) {
    boxes.push_back(box(Vector2(centre(rng), centre(rng)), half(rng), half(rng)));
    sim.addObstacle添加障碍物体(boxes.back());
  }
  // Must be read before processObstacles, since each cut adds a vertex and the check below
  // compares the two counts.
  const int given = sim.getNumObstacleVertices();
  sim.processObstacles();
  EXPECT_GT(sim.getNumObstacleVertices(), given) << "expected the tree to cut some edges";

  // Corner 0 is the top right and corner 2 the bottom left, so these two bound the box. Its rim
  // counts as inside.
  auto inside = [&](Vector2 p) {
    for (const auto& b : boxes) {
      if (p.x <= b[0].x && p.x >= b[2].x && p.y <= b[0].y && p.y >= b[2].y) return true;
    }
    return false;
  };
  std::uniform_real_distribution<float> anywhere(-25.0f, 25.0f);
  int checked = 0;
  int blocked = 0;
  while (checked < 400) {
    const Vector2 from(anywhere(rng), anywhere(rng));
    const Vector2 to(anywhere(rng), anywhere(rng));
    // Skipped pairs are not counted, so the loop still checks 400 lines. With both ends outside, a
    // line that meets a box has to go in and come out again.
    if (inside(from) || inside(to)) continue;
    bool crosses = false;
    for (const auto& b : boxes) {
      // Tests the boxes as they were given, not the tree's cut edges, so the expected answer is
      // independent of how the tree was built.
      for (std::size_t k = 0; k < b.size(); ++k) crosses |= segmentsCross(from, to, b[k], b[(k + 1) % b.size()]);
    }
    EXPECT_EQ(sim.queryVisibility(from, to, 0.0f), !crosses)
        << "(" << from.x << "," << from.y << ") -> (" << to.x << "," << to.y << ")";
    ++checked;
    blocked += crosses;
  }
  // Guards against a one-sided sample: a query that gave the same answer every time could
  // otherwise pass on nearly all pairs.
  EXPECT_GT(blocked, 50);
  EXPECT_LT(blocked, 350);
}

// An edge goes by the number of its starting vertex, so a box's right side, from bottom right up
// to top right, is first + 3, and its left side is first + 1.
TEST_F(ObstacleTest, AgentsSeeTheEdgesFacingThemNearestFirst) {
  useGameDefaults();
  const int left = sim.addObstacle添加障碍物体(box(Vector2(0.0f, 0.0f), 1.0f, 1.0f));
  const int right = sim.addObstacle添加障碍物体(box(Vector2(7.0f, 0.0f), 1.0f, 1.0f));
  sim.processObstacles();
  // At y = 0.2 the agent is level with both facing sides, which span -1 to 1, so its distances are
  // plain x differences: 3 - 1 = 2 and 6 - 3 = 3.
  const int between = sim.addAgent添加物体(Vector2(3.0f, 0.2f));
  // The nearest side is at x = 8, 32 away and well beyond the reach of 10.45.
  const int faraway = sim.addAgent添加物体(Vector2(40.0f, 0.0f));
  sim.doStep执行步骤();

  // Within reach (obstacle horizon x max speed + radius = 10.45) the agent faces the right side
  // of the left box and the left side of the right box; every other edge looks away from it.
  ASSERT_EQ(sim.getAgentNumObstacleNeighbors(between), 2);
  EXPECT_EQ(sim.getAgentObstacleNeighbor(between, 0), left + 3);  // (1,-1) -> (1,1), 2 away
  EXPECT_EQ(sim.getAgentObstacleNeighbor(between, 1), right + 1);  // (6,1) -> (6,-1), 3 away
  EXPECT_EQ(sim.getAgentNumObstacleNeighbors(faraway), 0);
}

}  // namespace
}  // namespace RVO::testing
