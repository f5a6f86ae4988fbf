#pragma once
// Gives an effect template shared by several skills the picture of the skill that spawned it
// (the mark SkillSource技能来源 leaves), so each skill reads differently on screen.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

class SkillLook技能外观 : public wl::Component {
 public:
  wl::Ref<wl::SpriteRenderer> picture;
  std::shared_ptr<wl::Texture> standard;  // for every skill without a look of its own
  std::vector<std::pair<std::string, std::shared_ptr<wl::Texture>>> looks;  // by skill id ("Skill弓箭连发")

  void LateUpdate() override;

 private:
  std::string dressedFor_ = "-";  // nothing yet
};
