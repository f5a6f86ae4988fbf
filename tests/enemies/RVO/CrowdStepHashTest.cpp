// The crowd's outcome, bit for bit, as recorded from the simulator when the speed work on it
// began: a stage-like field (border, walls, clusters of rocks and trees, some of them
// overlapping so the obstacle tree cuts edges) or open ground, thousands of enemies chasing the
// player for 60 steps. Faster searches and line building must leave every bit where it was, on
// any thread count; a change that moves an agent by one ulp shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "enemies/RVO/RvoSimulator.h"
#include "enemies/RVO/Steering.h"
#include "tests/enemies/RVO/CrowdTestSupport.h"

namespace RVO::testing {
namespace {

// Uniform in [low, high) from the raw generator: the standard distributions may differ between
// library versions, the engine's bits may not.
float uniform(std::mt19937& rng, float low, float high) {
  return low + (high - low) * static_cast<float>(rng() >> 8) * 0x1p-24f;
}

class StateHash {
 public:
  void add(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    add(bits);
  }
  void add(Vector2 v) {
    add(v.x);
    add(v.y);
  }
  void add(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      hash_ = (hash_ ^ ((v >> (8 * i)) & 0xffu)) * 0x100000001b3ull;
    }
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

void addBox(RVO动态避障器管理器Mgr& sim, Vector2 c, float halfWidth, float halfHeight) {
  const float w = halfWidth;
  const float h = halfHeight;
  sim.addObstacle添加障碍物体({{c.x + w, c.y + h}, {c.x - w, c.y + h}, {c.x - w, c.y - h}, {c.x + w, c.y - h}});
}

// About the snowy-mountain stage: a closed border 40 units across, four walls, eight clusters
// of small boxes and a few lone ones.
void addStageField(RVO动态避障器管理器Mgr& sim, std::mt19937& rng) {
  addBox(sim, Vector2(0.0f, 19.98f), 20.6f, 0.5f);
  addBox(sim, Vector2(0.0f, -19.98f), 20.6f, 0.5f);
  addBox(sim, Vector2(-19.98f, 0.0f), 0.5f, 20.48f);
  addBox(sim, Vector2(19.98f, 0.0f), 0.5f, 20.48f);
  for (Vector2 wall : {Vector2(-5.3f, 7.2f), Vector2(5.9f, 7.2f), Vector2(-5.3f, -7.3f), Vector2(5.9f, -7.3f)}) {
    addBox(sim, wall, 2.69f, 0.21f);
  }
  const Vector2 clusters[8] = {{-11.5f, 11.0f}, {11.5f, -11.0f}, {12.0f, 10.5f}, {-12.0f, -10.5f},
                               {0.0f, 12.0f},   {0.0f, -12.5f},  {-12.5f, 0.0f}, {12.5f, 0.0f}};
  for (Vector2 centre : clusters) {
    for (int i = 0; i < 6; ++i) {
      const Vector2 at = centre + Vector2(uniform(rng, -2.5f, 2.5f), uniform(rng, -2.5f, 2.5f));
      addBox(sim, at, uniform(rng, 0.23f, 0.68f), uniform(rng, 0.13f, 0.26f));
    }
  }
  addBox(sim, Vector2(-5.5f, 3.77f), 0.72f, 0.27f);
  addBox(sim, Vector2(5.5f, -2.78f), 0.6f, 0.23f);
  sim.processObstacles();
}

struct HashCase {
  const char* name;
  int agents;
  bool obstacles;
  std::uint64_t recorded;
};
void PrintTo(const HashCase& c, std::ostream* os) { *os << c.name; }

class CrowdStepHashTest : public SimulatorTest, public ::testing::WithParamInterface<HashCase> {};

std::uint64_t runAndHash(RVO动态避障器管理器Mgr& sim, const HashCase& c, int threads) {
  sim.Clear();
  sim.SetNumThreads(threads);
  sim.setTimeStep(0.25f);
  sim.setAgentDefaults(10.0f, 10, 5.0f, 5.0f, 0.45f, 2.0f, Vector2());
  std::mt19937 rng(20240611u);
  if (c.obstacles) addStageField(sim, rng);
  std::vector<int> ids;
  std::vector<float> speeds;
  for (int i = 0; i < c.agents; ++i) {
    ids.push_back(sim.addAgent添加物体(Vector2(uniform(rng, -19.4f, 19.4f), uniform(rng, -19.4f, 19.4f))));
    speeds.push_back(uniform(rng, 0.36f, 0.85f));
  }
  for (int step = 0; step < 60; ++step) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const float angle = uniform(rng, 0.0f, 1.0f);
      const float length = uniform(rng, 0.0f, 1.0f);
      sim.setAgentPrefVelocity给予代理移动的速度(
          ids[i], preferredVelocityToward(sim.getAgentPosition(ids[i]), Vector2(), speeds[i], angle, length));
    }
    sim.doStep执行步骤();
  }
  StateHash hash;
  for (int id : ids) {
    hash.add(sim.getAgentPosition(id));
    hash.add(sim.getAgentVelocity(id));
    // The last step's lists too: their order decides the lines even where positions agree.
    for (int k = 0; k < sim.getAgentNumObstacleNeighbors(id); ++k) {
      hash.add(static_cast<std::uint32_t>(sim.getAgentObstacleNeighbor(id, k)));
    }
    for (int k = 0; k < sim.getAgentNumAgentNeighbors(id); ++k) {
      hash.add(static_cast<std::uint32_t>(sim.getAgentAgentNeighbor(id, k) - ids.front()));  // ids run on
    }
    for (const Line& line : sim.getAgentOrcaLines(id)) {
      hash.add(line.point);
      hash.add(line.direction);
    }
  }
  return hash.value();
}

TEST_P(CrowdStepHashTest, SixtyStepsEndBitForBitAsRecorded) {
  const HashCase& c = GetParam();
  for (int threads : {1, 3, 8}) {
    EXPECT_EQ(runAndHash(sim, c, threads), c.recorded) << threads << " threads";
  }
}

INSTANTIATE_TEST_SUITE_P(Crowds, CrowdStepHashTest,
                         ::testing::Values(HashCase{"OpenGround2000", 2000, false, 0xfce75c073e5b4d2eull},
                                           HashCase{"OpenGround10000", 10000, false, 0xc94d04574850eaeaull},
                                           HashCase{"StageObstacles2000", 2000, true, 0x8538ef8b1379c2b7ull},
                                           HashCase{"StageObstacles10000", 10000, true, 0xae7071289770957bull}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace RVO::testing
