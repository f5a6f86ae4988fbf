/*
 * Finds each named book among the player's growth skill records, marks it in use at level 1 and
 * raises the toolbar refresh once after the last; it also splits the comma list such names come
 * in.
 */
#include "app/autoplay/AutoplaySkills.h"

#include <algorithm>
#include <memory>

#include "core/EventCenter.h"
#include "data/GameDateMgr.h"
#include "engine/Log.h"
#include "skills/Jnmgr.h"

namespace {

using Book = std::shared_ptr<Jninfo玩家成长技能信息>;

Book FindBook(const std::string& name) {
  for (const Book& info : GameDateMgr玩家数据管理::GetInstance().Get_PlayerJninfo玩家成长技能信息().list_info)
    if (info->name_str == name && info->Lx技能类型_str == "1002") return info;
  return nullptr;
}

}  // namespace

void GiveAutoplaySkillBooks(const std::vector<std::string>& names) {
  auto& items = GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息();
  for (const std::string& name : names) {
    Book info = FindBook(name);
    if (!info) {
      wl::Log::Error("autoplay: no skill book named " + name);
      continue;
    }
    info->Lv_int = 1;
    info->is已经使用 = true;
    info->int触发位置编码 = -1;
    // Both lists share the one record that FindBook returned, so a later change to its level shows
    // in the bag and in use alike.
    items.List_Jn背包技能书信息.push_back(info);
    items.list_Jn使用的技能信息.push_back(info);
  }
  // The stage's toolbar binds them when it starts, or now if it has.
  if (!Jnmgr玩家技能管理器::GetInstance() && !names.empty()) wl::Log::Error("autoplay: the stage has no growth-skill registry");
  EventCenter事件监听::GetInstance().EventTrigger事件触发<>(EventName::刷新工具栏显示);
}

std::vector<std::string> SplitSkillNames(const std::string& list) {
  std::vector<std::string> out;
  size_t from = 0;
  while (from <= list.size()) {
    // With no comma left, find gives npos and min cuts it to the end: "a,b" yields "b" from 2 to
    // 3, then from becomes 4 and the loop ends.
    const size_t comma = std::min(list.find(',', from), list.size());
    if (comma > from) out.push_back(list.substr(from, comma - from));
    from = comma + 1;
  }
  return out;
}
