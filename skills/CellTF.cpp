/*
 * Fills one skill row from a shared record and keeps it in Addinfo; a null record leaves the
 * widgets as they were.
 */
#include "skills/CellTF.h"

#include <string>

#include "skills/SkillCellView.h"

void Cell天赋技能::InitDate导入信息(const std::shared_ptr<Jninfo玩家成长技能信息>& info) {
  Addinfo = info;
  if (!Addinfo) return;
  using View = SkillCellView技能格子显示;
  View::Set图标(*this, "ItemIcon", Addinfo->sprite_str, 默认图标);
  View::Set文字(*this, "ItemName", Addinfo->name_str);
  View::Set文字(*this, "TipsText", Addinfo->tips_str);
  View::Set文字(*this, "LvText", std::to_string(Addinfo->Lv_int) + "★");
}
