/*
 * Watches the heal totals in the skill ledger and, when a skill's total rises, restarts the timer
 * by which that skill's sprite grows and fades.
 */
#include "content/HealFeel.h"

#include <algorithm>

#include "combat/SkillLedger.h"
#include "content/GameFeel.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

void HealFeel治疗表现::LateUpdate() {
  const auto& records = SkillLedger技能战绩::Records();
  const float dt = wl::Time::deltaTime();
  for (Bloom& b : blooms) {
    const auto it = records.find(b.skill);
    const double healed = it == records.end() ? 0 : it->second.heal;
    if (healed > b.seen) b.left = kSeconds;
    b.seen = healed;  // also follows a cleared ledger down
    b.left = std::max(0.0f, b.left - dt);
    wl::SpriteRenderer* s = b.sprite.get();
    if (!s) continue;
    const bool show = GameFeel::enabled && b.left > 0;
    if (s->enabled() != show) s->SetEnabled(show);
    if (!show) continue;
    const float k = 1 - b.left / kSeconds;  // 0 at the start, 1 at the end
    // Halfway through, k is 0.5: the scale is 0.9 of size and the alpha 0.75, so the fade starts
    // slowly and ends fast.
    const float scale = b.size * (0.7f + 0.4f * k);
    s->transform().SetLocalScale({scale, scale, 1});
    s->color.a = 1 - k * k;
  }
}
