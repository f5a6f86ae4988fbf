/*
 * Pairs each +1 booked for an effect object with a later -1, using counted_ to remember whether
 * the +1 happened.
 */
#include "combat/SkillSource.h"

#include "combat/SkillLedger.h"

void SkillSource技能来源::Mark(wl::GameObject* object, const std::string& skill) {
  if (!object) return;
  auto* source = object->GetComponent<SkillSource技能来源>();
  if (!source) source = object->AddComponent<SkillSource技能来源>();
  source->Set(skill);
}

void SkillSource技能来源::Set(const std::string& skill) {
  if (skill == skill_) return;
  // Must run before skill_ is overwritten, or the wrong skill would lose the count.
  if (counted_) SkillLedger技能战绩::BookAlive(skill_, -1);
  skill_ = skill;
  counted_ = !skill_.empty() && isActiveAndEnabled();
  if (counted_) SkillLedger技能战绩::BookAlive(skill_, +1);
}

void SkillSource技能来源::OnDisable() { Set({}); }
