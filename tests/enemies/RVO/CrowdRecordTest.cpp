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

struct RecordCase {
  int agents;
  bool obstacles;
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

// The benchmark's scene: enemies scattered over a 50 x 50 square, walking at their own speeds
// toward the player at the origin, optionally among crates and a wall.
std::uint64_t runRecordedCrowd(RVO动态避障器管理器Mgr& sim, const RecordCase& c, int threads) {
  sim.Clear();
  sim.SetNumWorkers(8);
  sim.SetNumThreads(threads);
  sim.setTimeStep(0.25f);
  sim.setAgentDefaults(10.0f, 10, 5.0f, 5.0f, 0.45f, 2.0f, Vector2());
  if (c.obstacles) {
    for (const Vector2 centre : {Vector2(-8.0f, 6.0f), Vector2(7.0f, -9.0f), Vector2(3.0f, 12.0f)}) {
      sim.addObstacle添加障碍物体({centre + Vector2(2.0f, 1.5f), centre + Vector2(-2.0f, 1.5f),
                                  centre + Vector2(-2.0f, -1.5f), centre + Vector2(2.0f, -1.5f)});
    }
    sim.addObstacle添加障碍物体({Vector2(-15.0f, -4.0f), Vector2(-5.0f, -14.0f)});
    sim.processObstacles();
  }
  std::mt19937 rng(20240611u);
  std::vector<int> ids;
  std::vector<float> speeds;
  for (int i = 0; i < c.agents; ++i) {
    const Vector2 at(50.0f * unitDraw(rng) - 25.0f, 50.0f * unitDraw(rng) - 25.0f);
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
        << c.agents << " agents, " << threads << " threads" << (c.obstacles ? ", obstacles" : "");
  }
}

INSTANTIATE_TEST_SUITE_P(Crowds, CrowdRecordTest,
                         ::testing::Values(RecordCase{2000, false, 7454115933398307049ull},
                                           RecordCase{10000, false, 17218596846791816086ull},
                                           RecordCase{2000, true, 999519746072316246ull},
                                           RecordCase{10000, true, 5496134832432342213ull}));

}  // namespace
}  // namespace RVO::testing
