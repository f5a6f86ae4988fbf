#pragma once
// Writing a growth skill into a cell's named controls, shared by the cards and the list rows.
#include <string>

#include "ui/BaseUI.h"

struct SkillCellView技能格子显示 {
  // The skill's own picture, else the stand-in, so a cell never shows a blank icon.
  static void Set图标(const BaseUI基类& cell, const std::string& controlName, const std::string& sprite_str,
                      const std::string& 默认图标);
  // Plain or rich label, whichever the cell has under that name.
  static void Set文字(const BaseUI基类& cell, const std::string& controlName, const std::string& text);
};
