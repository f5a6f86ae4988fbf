#pragma once
// Shared set-up for the crowd simulator tests: a cleared simulator per test with its log
// captured, the crowd manager's agent defaults, and an overlap measure for whole crowds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "enemies/RVO/RvoSimulator.h"

namespace RVO::testing {

struct LoggedLine {
  int level;
  std::string text;
};

class SimulatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.Clear();
    sim.SetLogCallback([this](int level, const std::string& text) { logged.push_back({level, text}); });
  }
  void TearDown() override {
    EXPECT_EQ(sim.validate(), "");
    sim.SetLogCallback({});
    sim.Clear();
  }

  // The battle scene's settings: 0.25 s per step and the crowd manager's defaults.
  void useGameDefaults() {
    sim.setTimeStep(0.25f);
    sim.setAgentDefaults(10.0f, 10, 5.0f, 5.0f, 0.45f, 2.0f, Vector2());
  }

  RVO动态避障器管理器Mgr& sim = RVO动态避障器管理器Mgr::Instance();
  std::vector<LoggedLine> logged;
};

// Largest overlap among all pairs, as a fraction of the pair's combined radii (0: none).
inline float worstOverlap(const RVO动态避障器管理器Mgr& sim, const std::vector<int>& ids) {
  struct Body {
    Vector2 p;
    float r;
  };
  std::vector<Body> bodies;
  float maxRadius = 0.0f;
  for (int id : ids) {
    bodies.push_back({sim.getAgentPosition(id), sim.getAgentRadius(id)});
    maxRadius = std::max(maxRadius, bodies.back().r);
  }
  // Bucket into cells of the largest diameter so only neighbouring cells can touch.
  const float cell = 2.0f * maxRadius;
  auto key = [](long long cx, long long cy) { return (cx << 32) ^ (cy & 0xffffffffLL); };
  std::unordered_map<long long, std::vector<int>> grid;
  for (int i = 0; i < static_cast<int>(bodies.size()); ++i) {
    grid[key(std::llround(std::floor(bodies[i].p.x / cell)), std::llround(std::floor(bodies[i].p.y / cell)))]
        .push_back(i);
  }
  float worst = 0.0f;
  for (int i = 0; i < static_cast<int>(bodies.size()); ++i) {
    const long long cx = std::llround(std::floor(bodies[i].p.x / cell));
    const long long cy = std::llround(std::floor(bodies[i].p.y / cell));
    for (long long dx = -1; dx <= 1; ++dx) {
      for (long long dy = -1; dy <= 1; ++dy) {
        const auto found = grid.find(key(cx + dx, cy + dy));
        if (found == grid.end()) continue;
        for (int j : found->second) {
          if (j <= i) continue;
          const float combined = bodies[i].r + bodies[j].r;
          const float gap = abs(bodies[i].p - bodies[j].p);
          worst = std::max(worst, (combined - gap) / combined);
        }
      }
    }
  }
  return worst;
}

}  // namespace RVO::testing
