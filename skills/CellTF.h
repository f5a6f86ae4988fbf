#pragma once
// One row of the growth-skill list: icon, name, description and the level in stars.
#include <memory>
#include <string>

#include "data/Jninfo.h"
#include "ui/BaseUI.h"

class Cell天赋技能 : public BaseUI基类 {
 public:
  std::shared_ptr<Jninfo玩家成长技能信息> Addinfo;
  std::string 默认图标;  // shown when the skill's own icon is missing

  void InitDate导入信息(const std::shared_ptr<Jninfo玩家成长技能信息>& info);
};
