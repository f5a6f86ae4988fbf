#pragma once
// Marks an effect object with the skill it was spawned for while it is in play. A pooled object
// forgets the mark when it goes back, so whoever takes it next starts unmarked.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

class SkillSource技能来源 : public wl::Component {
 public:
  const std::string& skill() const { return skill_; }
  // Marks the object, adding the mark if it has none; an empty name unmarks it.
  static void Mark(wl::GameObject* object, const std::string& skill);

  void OnDisable() override;

 private:
  void Set(const std::string& skill);
  std::string skill_;
  bool counted_ = false;  // in play under skill_
};
