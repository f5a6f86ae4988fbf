/*
 * Paints one equipment record into named controls, skipping controls that aren't found; the tint
 * comes from the growth value.
 */
#include "items/MiniItemCell.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "items/ItemMgr.h"

void MiniItemCell::InitDate导入信息(std::shared_ptr<ZB装备信息info> info) {
  addinfo = std::move(info);
  // A null item clears addinfo but leaves the last picture, level and tint in place.
  if (!addinfo) return;
  if (auto* icon = GetControlUIZJ组件<wl::Image>("ItemIcon")) icon->SetSprite(addinfo->sprite_str);
  if (auto* level = GetControlUIZJ组件<wl::TextGraphic>("ItemText")) level->text = std::to_string(addinfo->lv装备等级_int);
  const wl::Color grade = ItemMgr::GetInstance().Getcolor获得物品品质颜色(addinfo->CZ成长加成);
  for (const char* name : {"BK", "ItemPzIocn"})
    if (auto* frame = GetControlUIZJ组件<wl::Image>(name)) frame->color = grade;
}
