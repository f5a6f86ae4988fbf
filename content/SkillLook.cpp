/*
 * Redresses a sprite when the skill marked on its object changes.
 */
#include "content/SkillLook.h"

#include "combat/SkillSource.h"
#include "engine/GameObject.h"

void SkillLook技能外观::LateUpdate() {
  wl::SpriteRenderer* sprite = picture.get();
  if (!sprite) return;
  const auto* source = GetComponent<SkillSource技能来源>();
  const std::string& skill = source ? source->skill() : std::string();
  if (skill == dressedFor_) return;
  dressedFor_ = skill;
  // Reset first, so a skill without an entry sheds the last skill's picture.
  sprite->sprite = standard;
  for (const auto& [name, look] : looks)
    if (name == skill) sprite->sprite = look;
}
