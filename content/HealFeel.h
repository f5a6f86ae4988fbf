#pragma once
// Shows the hero's heals: each healing skill has a bloom of its own round him (a jade ring of
// rising light for recovery, crimson drops drawn in for life steal), played whenever the skill
// ledger books a heal for it.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"

class HealFeel治疗表现 : public wl::Component {
 public:
  static constexpr float kSeconds = 0.7f;

  struct Bloom {
    std::string skill;  // ledger key, "Skill生命恢复"
    wl::Ref<wl::SpriteRenderer> sprite;
    float size = 1;
    double seen = 0;    // the skill's healed total when last looked at
    float left = 0;     // seconds of the bloom still to show
  };
  std::vector<Bloom> blooms;

  void LateUpdate() override;
};
