#include "app/autoplay/AutoplaySkills.h"

#include <algorithm>
#include <array>
#include <memory>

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

// The toolbar refresh: clear every slot, then place the in-use books (at most eight) in order,
// an unplaced one into the first free slot.
void BindToolbar(Jnmgr玩家技能管理器& registry, const std::vector<Book>& inUse) {
  constexpr size_t kSlots = Jnmgr玩家技能管理器::k工具栏触发状态.size();
  registry.ClaerAll();
  for (size_t slot = 0; slot < kSlots; ++slot)
    registry.Add技能触发管理(static_cast<int>(slot), "NULL", Jnmgr玩家技能管理器::k工具栏触发状态[slot]);
  std::array<bool, kSlots> taken{};
  for (size_t i = 0; i < inUse.size() && i < kSlots; ++i) {
    const Book& info = inUse[i];
    int slot = info->int触发位置编码;
    if (slot < 0) {
      for (size_t s = 0; s < kSlots && slot < 0; ++s)
        if (!taken[s]) slot = static_cast<int>(s);
      if (slot < 0) continue;
    }
    if (slot >= static_cast<int>(kSlots)) continue;
    taken[static_cast<size_t>(slot)] = true;
    const E_技能触发状态 state = Jnmgr玩家技能管理器::k工具栏触发状态[static_cast<size_t>(slot)];
    info->int触发位置编码 = slot;
    info->触发状态string = Jnmgr玩家技能管理器::触发状态名(state);
    registry.Add技能触发管理(slot, info->name_str, state);
  }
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
    items.List_Jn背包技能书信息.push_back(info);
    items.list_Jn使用的技能信息.push_back(info);
  }
  if (auto* registry = Jnmgr玩家技能管理器::GetInstance()) BindToolbar(*registry, items.list_Jn使用的技能信息);
  else if (!names.empty()) wl::Log::Error("autoplay: the stage has no growth-skill registry");
}

std::vector<std::string> SplitSkillNames(const std::string& list) {
  std::vector<std::string> out;
  size_t from = 0;
  while (from <= list.size()) {
    const size_t comma = std::min(list.find(',', from), list.size());
    if (comma > from) out.push_back(list.substr(from, comma - from));
    from = comma + 1;
  }
  return out;
}
