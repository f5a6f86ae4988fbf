#pragma once
// The crowd benchmarks' enemies: agents scattered with the crowd manager's defaults, each with
// a walking speed, steered toward the player before every step as the agent component does.
#include <random>
#include <vector>

#include "enemies/RVO/RvoSimulator.h"
#include "enemies/RVO/Steering.h"

namespace crowd_bench {

struct Walker {
  int id;
  float moveSpeed;
};

class Walkers {
 public:
  // count agents at uniform points of [-halfX, halfX] x [-halfY, halfY].
  Walkers(RVO::RVO动态避障器管理器Mgr& sim, int count, float halfX, float halfY) : sim_(sim) {
    sim.setTimeStep(0.25f);
    sim.setAgentDefaults(10.0f, 10, 5.0f, 5.0f, 0.45f, 2.0f, RVO::Vector2());
    std::uniform_real_distribution<float> x(-halfX, halfX);
    std::uniform_real_distribution<float> y(-halfY, halfY);
    std::uniform_real_distribution<float> walkingSpeed(0.36f, 0.85f);
    walkers_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      const RVO::Vector2 at(x(rng_), y(rng_));
      walkers_.push_back({sim.addAgent添加物体(at), walkingSpeed(rng_)});
    }
  }

  // Every agent's preferred velocity toward the player at the origin, then one step.
  float step() {
    std::uniform_real_distribution<float> draw(0.0f, 1.0f);
    const RVO::Vector2 player(0.0f, 0.0f);
    for (const Walker& w : walkers_) {
      sim_.setAgentPrefVelocity给予代理移动的速度(
          w.id, RVO::preferredVelocityToward(sim_.getAgentPosition(w.id), player, w.moveSpeed, draw(rng_), draw(rng_)));
    }
    return sim_.doStep执行步骤();
  }

  const std::vector<Walker>& all() const { return walkers_; }

 private:
  RVO::RVO动态避障器管理器Mgr& sim_;
  std::mt19937 rng_{20240611u};
  std::vector<Walker> walkers_;
};

}  // namespace crowd_bench
