// The crowd's results, bit for bit, against a record of them: speed work on the simulator must
// leave every position and velocity exactly as it was, on any number of threads. A change that
// is meant to move agents differently updates the record and says so.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "enemies/RVO/RvoSimulator.h"
#include "tests/enemies/RVO/CrowdTestSupport.h"

namespace RVO::testing {
namespace {

enum class Field { Open, Crates, Stage };

struct RecordCase {
  int agents;
  Field field;
  std::uint64_t record;  // crowdDigest after 60 steps
};

// Draws in [0, 1) from the generator's bits alone, so the scene is the same with any library.
float unitDraw(std::mt19937& rng) { return static_cast<float>(rng() >> 8) * 0x1p-24f; }

// FNV-1a over the bits of every agent's position and velocity, by id.
std::uint64_t crowdDigest(const RVO动态避障器管理器Mgr& sim, const std::vector<int>& ids) {
  std::uint64_t digest = 14695981039346656037ull;
  auto mix = [&digest](float v) {
    const auto bits = std::bit_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) {
      digest ^= (bits >> shift) & 0xffu;
      digest *= 1099511628211ull;
    }
  };
  for (int id : ids) {
    const Vector2 p = sim.getAgentPosition(id);
    const Vector2 v = sim.getAgentVelocity(id);
    mix(p.x);
    mix(p.y);
    mix(v.x);
    mix(v.y);
  }
  return digest;
}

void addBox(RVO动态避障器管理器Mgr& sim, Vector2 centre, float halfWidth, float halfHeight) {
  sim.addObstacle添加障碍物体({centre + Vector2(halfWidth, halfHeight), centre + Vector2(-halfWidth, halfHeight),
                              centre + Vector2(-halfWidth, -halfHeight), centre + Vector2(halfWidth, -halfHeight)});
}

// Laid out like the snowy-mountain stage: a closed border 40 units across, four walls, eight
// clusters of small boxes, some overlapping so the obstacle tree cuts edges, and two lone ones.
// Each enemy has two dozen edges or so within reach, as on the stage.
void addStageField(RVO动态避障器管理器Mgr& sim, std::mt19937& rng) {
  addBox(sim, Vector2(0.0f, 19.98f), 20.6f, 0.5f);
  addBox(sim, Vector2(0.0f, -19.98f), 20.6f, 0.5f);
  addBox(sim, Vector2(-19.98f, 0.0f), 0.5f, 20.48f);
  addBox(sim, Vector2(19.98f, 0.0f), 0.5f, 20.48f);
  for (const Vector2 wall : {Vector2(-5.3f, 7.2f), Vector2(5.9f, 7.2f), Vector2(-5.3f, -7.3f), Vector2(5.9f, -7.3f)}) {
    addBox(sim, wall, 2.69f, 0.21f);
  }
  for (const Vector2 cluster : {Vector2(-11.5f, 11.0f), Vector2(11.5f, -11.0f), Vector2(12.0f, 10.5f),
                                Vector2(-12.0f, -10.5f), Vector2(0.0f, 12.0f), Vector2(0.0f, -12.5f),
                                Vector2(-12.5f, 0.0f), Vector2(12.5f, 0.0f)}) {
    for (int i = 0; i < 6; ++i) {
      const Vector2 at = cluster + Vector2(5.0f * unitDraw(rng) - 2.5f, 5.0f * unitDraw(rng) - 2.5f);
      addBox(sim, at, 0.23f + 0.45f * unitDraw(rng), 0.13f + 0.13f * unitDraw(rng));
    }
  }
  addBox(sim, Vector2(-5.5f, 3.77f), 0.72f, 0.27f);
  addBox(sim, Vector2(5.5f, -2.78f), 0.6f, 0.23f);
}

// The benchmarks' scenes: enemies scattered over a 50 x 50 square (on the stage, its walkable
// ground), walking at their own speeds toward the player at the origin, on open ground, among
// crates and a wall, or on the stage.
std::uint64_t runRecordedCrowd(RVO动态避障器管理器Mgr& sim, const RecordCase& c, int threads) {
  sim.Clear();
  sim.SetNumWorkers(8);
  sim.SetNumThreads(threads);
  sim.setTimeStep(0.25f);
  sim.setAgentDefaults(10.0f, 10, 5.0f, 5.0f, 0.45f, 2.0f, Vector2());
  std::mt19937 rng(20240611u);
  if (c.field == Field::Crates) {
    for (const Vector2 centre : {Vector2(-8.0f, 6.0f), Vector2(7.0f, -9.0f), Vector2(3.0f, 12.0f)}) {
      addBox(sim, centre, 2.0f, 1.5f);
    }
    sim.addObstacle添加障碍物体({Vector2(-15.0f, -4.0f), Vector2(-5.0f, -14.0f)});
  }
  if (c.field == Field::Stage) addStageField(sim, rng);
  sim.processObstacles();
  const float half = c.field == Field::Stage ? 19.4f : 25.0f;
  std::vector<int> ids;
  std::vector<float> speeds;
  for (int i = 0; i < c.agents; ++i) {
    const Vector2 at(2.0f * half * unitDraw(rng) - half, 2.0f * half * unitDraw(rng) - half);
    ids.push_back(sim.addAgent添加物体(at));
    speeds.push_back(0.36f + 0.49f * unitDraw(rng));
  }
  for (int step = 0; step < 60; ++step) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
      Vector2 goal = -sim.getAgentPosition(ids[i]);
      if (absSq(goal) > 1.0f) goal = normalize(goal);
      const Vector2 jitter(2.0f * unitDraw(rng) - 1.0f, 2.0f * unitDraw(rng) - 1.0f);
      sim.setAgentPrefVelocity给予代理移动的速度(ids[i], goal * speeds[i] / 10.0f + jitter * 0.0001f);
    }
    sim.doStep执行步骤();
  }
  return crowdDigest(sim, ids);
}

class CrowdRecordTest : public SimulatorTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(CrowdRecordTest, SixtyStepsEndExactlyAsRecordedOnAnyThreadCount) {
  const RecordCase& c = GetParam();
  for (int threads : {1, 3, 8}) {
    EXPECT_EQ(runRecordedCrowd(sim, c, threads), c.record)
        << c.agents << " agents, field " << static_cast<int>(c.field) << ", " << threads << " threads";
  }
}

INSTANTIATE_TEST_SUITE_P(Crowds, CrowdRecordTest,
                         ::testing::Values(RecordCase{2000, Field::Open, 7454115933398307049ull},
                                           RecordCase{10000, Field::Open, 17218596846791816086ull},
                                           RecordCase{2000, Field::Crates, 999519746072316246ull},
                                           RecordCase{10000, Field::Crates, 5496134832432342213ull},
                                           RecordCase{2000, Field::Stage, 5241556729762249382ull},
                                           RecordCase{10000, Field::Stage, 9690488789780818220ull}));

}  // namespace
}  // namespace RVO::testing
