#pragma once
// Gives each enemy's crowd agent a generator seeded from the run's seed, before the agent first
// draws from it. The agents seed theirs from the system, so their tiny steering jitter would
// otherwise make no two runs alike. Added to the stage by the autoplay run, before any enemy
// exists, so its late update comes before every agent's.
#include <cstdint>

#include "engine/Component.h"

class AutoplayCrowdSeeds : public wl::Component {
 public:
  uint64_t seed = 0;

  void LateUpdate() override;

 private:
  int lastSeeded_ = -1;  // agent ids only grow, so the new ones are those above this
  uint64_t handedOut_ = 0;
};
