/*
 * Keeps the bag list, the worn list, the drawn weapon and the attribute totals in step when
 * equipment is put on. Wearing moves the items between the lists first, because the weapon
 * display, the totals and the redraw events that follow work from the new state. The start of
 * battle repeats the weapon and totals steps from the existing worn list without moving anything.
 * Combat pulls the totals through a function installed in Awake.
 */
#include "items/ZBmgr.h"

#include <algorithm>

#include "combat/PlayerManger.h"
#include "combat/Player_.h"
#include "combat/ZDManger.h"
#include "core/EventCenter.h"
#include "data/GameDateMgr.h"
#include "engine/Log.h"
#include "items/ItemCell.h"

namespace {

using ItemList = std::vector<std::shared_ptr<ZB装备信息info>>;

// Compares the pointers, not the contents, so another item with identical attributes stays in the
// list.
void RemoveFrom(ItemList& list, const std::shared_ptr<ZB装备信息info>& item) { std::erase(list, item); }

void Raise(std::string_view name) { EventCenter事件监听::GetInstance().EventTrigger事件触发<>(name); }

}  // namespace

void ZBmgr装备管理器::Awake() {
  MonoMgrAuoto自动挂载继承单例::Awake();
  // The function looks the manager up at each call instead of capturing it, so combat gets empty
  // totals rather than a dangling pointer when no manager exists.
  ZDManger玩家战斗数据控制器::Get装备加成合计 = [] {
    const ZBmgr装备管理器* zb = GetInstance();
    return zb ? zb->totals_ : Zb_Date角色装备加成_合计信息{};
  };
  EventCenter事件监听::GetInstance().AddEventListener<>(EventName::玩家出场, {this, &ZBmgr装备管理器::init初始化_更新玩家装备数据统计信息});
}

void ZBmgr装备管理器::OnDestroy() {
  EventCenter事件监听::GetInstance().RemoveEventListener<>(EventName::玩家出场, {this, &ZBmgr装备管理器::init初始化_更新玩家装备数据统计信息});
}

std::shared_ptr<ZB装备信息info> ZBmgr装备管理器::Get当前穿带武器信息判断玩家是否装了同类型(int E_穿戴索引装备类型) const {
  const ItemList& worn = GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息().listWJZBinfo玩家穿戴的装备;
  auto it = std::find_if(worn.begin(), worn.end(), [&](const auto& item) { return item && item->E_穿戴索引 == E_穿戴索引装备类型; });
  return it == worn.end() ? nullptr : *it;
}

void ZBmgr装备管理器::点击使用穿戴装备(std::shared_ptr<ZB装备信息info> Addinfo, ::ItemCell* ItemCell) {
  if (!Addinfo) {
    wl::Log::Error("穿戴装备为空!!!");
    return;
  }
  auto& items = GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息();
  // Cleared first, so wearing into an empty slot does not leave the piece from an earlier swap
  // here.
  替换装备 = nullptr;
  // Swap example: with A worn and B, C in the bag, wearing B in A's slot leaves B worn and C, A in
  // the bag. `old` holds its own share of the item, which keeps it alive between the two lists.
  if (auto old = Get当前穿带武器信息判断玩家是否装了同类型(Addinfo->E_穿戴索引)) {
    替换装备 = old;
    RemoveFrom(items.listWJZBinfo玩家穿戴的装备, old);
    items.listWJZBinfo玩家穿戴的装备.push_back(Addinfo);
    RemoveFrom(items.list_BagZBinfo背包装备信息, Addinfo);
    items.list_BagZBinfo背包装备信息.push_back(old);
    // The cell that showed the new piece now shows the one it replaced.
    if (ItemCell) ItemCell->InitDate导入信息({old, nullptr}, E_BagCell类型::BagCellZB装备格子);
  } else {
    RemoveFrom(items.list_BagZBinfo背包装备信息, Addinfo);
    items.listWJZBinfo玩家穿戴的装备.push_back(Addinfo);
    // Nothing goes back to the bag in this case, so the cell has no item left to show.
    if (ItemCell) wl::Destroy(&ItemCell->gameObject());
  }
  更新当前武器信息刷新武器显示(Addinfo);
  // The totals are recounted before combat refreshes, so the function given to combat already
  // returns the sums of the new set.
  更新_装备属性_合计统计属性();
  if (auto* combat = ZDManger玩家战斗数据控制器::GetInstance()) combat->战斗中实时更新玩家战斗数据信息();
  Raise(EventName::更新小图标显示MiniCell);
  Raise(EventName::更新玩家装备面板显示);
  // Saved last, when both lists have reached their final state.
  GameDateMgr玩家数据管理::GetInstance().SaveWJ保存玩家存档方法();
}

void ZBmgr装备管理器::更新当前武器信息刷新武器显示(const std::shared_ptr<ZB装备信息info>& info) {
  if (!info || info->E_穿戴索引 != k武器穿戴索引) return;
  PlayerManger* player = PlayerManger::GetInstance();
  // Without a player or its display controller, the main weapon and the toolbar are left alone
  // too; the start of battle calls this again for the worn weapon.
  if (!player || !player->Player_显示控制器) return;
  player->Player_显示控制器->更新玩家武器显示(info->sprite_str, info->type物品类型_str == "弓" ? "1002" : "1001");
  if (auto* combat = ZDManger玩家战斗数据控制器::GetInstance()) combat->GetPlayerDate玩家战斗数据()->Add主武器信息 = info;
  Raise(EventName::更新工具栏装备显示);
}

void ZBmgr装备管理器::更新_装备属性_合计统计属性() {
  const ItemList& worn = GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息().listWJZBinfo玩家穿戴的装备;
  if (worn.empty()) return;
  // Summed from zero into a local and then assigned, so repeated calls do not pile up: attacks of
  // 10 and 5 give 15 every time.
  Zb_Date角色装备加成_合计信息 sum;
  for (const auto& item : worn) {
    if (!item) continue;
    sum.HP_ += item->HP_;
    sum.GJ_攻击 += item->GJ_攻击;
    sum.LL_灵力 += item->LL_灵力;
    sum.FY_防御 += item->FY_防御;
    sum.MK_魔抗 += item->MK_魔抗;
    sum.GSCD_攻速CD += item->GSCD_攻速CD;
    sum.GJFW_攻击范围 += item->GJFW_攻击范围;
    sum.sb闪避加成 += item->SB闪避;
  }
  totals_ = sum;
}

void ZBmgr装备管理器::init初始化_更新玩家装备数据统计信息() {
  if (auto weapon = Get当前穿带武器信息判断玩家是否装了同类型(k武器穿戴索引)) 更新当前武器信息刷新武器显示(weapon);
  // Combat initialises after this, so that the worn totals are ready when it asks for them.
  更新_装备属性_合计统计属性();
  if (auto* combat = ZDManger玩家战斗数据控制器::GetInstance()) combat->Init初始化更新玩家战斗属性();
}
