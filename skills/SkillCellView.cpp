/*
 * Fills a cell's picture and label by control name, and does nothing when the cell has no control
 * of that kind there.
 */
#include "skills/SkillCellView.h"

#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"

void SkillCellView技能格子显示::Set图标(const BaseUI基类& cell, const std::string& controlName,
                                     const std::string& sprite_str, const std::string& 默认图标) {
  auto* icon = cell.GetControlUIZJ组件<wl::Image>(controlName);
  if (!icon) return;
  auto picture = sprite_str.empty() ? nullptr : wl::Resources::TryLoad<wl::Texture>(sprite_str);
  if (!picture && !默认图标.empty()) picture = wl::Resources::TryLoad<wl::Texture>(默认图标);
  icon->SetSprite(picture);
}

void SkillCellView技能格子显示::Set文字(const BaseUI基类& cell, const std::string& controlName, const std::string& text) {
  if (auto* label = cell.GetControlUIZJ组件<wl::TextGraphic>(controlName)) label->text = text;
}
