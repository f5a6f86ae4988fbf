/*
 * Draws the worn set from the player's item data into the slot cells, then the four main
 * attributes from the combat data. Start draws once, and the redraw event repeats the draw while
 * the panel is enabled. Cells are reused in place, so a redraw creates and destroys none.
 */
#include "items/PanelWJ.h"

#include <string>

#include "combat/ZDManger.h"
#include "core/EventCenter.h"
#include "core/TypeName.h"
#include "data/GameDateMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextGraphic.h"
#include "items/ItemCell.h"
#include "items/ZBmgr.h"
#include "ui/UIManager.h"

namespace {
// Adding and removing both build their listener here, so the removal names exactly the object and
// method that were added.
Action<> RedrawListener(PanelWJ玩家装备面板* panel) { return {panel, &PanelWJ玩家装备面板::更新玩家装备面板显示}; }
}  // namespace

void PanelWJ玩家装备面板::Start() {
  for (const char* name : {"Exit退出按钮", "Exit退出按钮1"})
    if (auto* exit = GetControlUIZJ组件<wl::Button>(name))
      exit->onClick.AddListener([] { UIManager::GetInstance().HidePanel销毁面板(TypeName<PanelWJ玩家装备面板>(), false); });
  更新玩家装备面板显示();
}

void PanelWJ玩家装备面板::OnEnable() {
  EventCenter事件监听::GetInstance().AddEventListener<>(EventName::更新玩家装备面板显示, RedrawListener(this));
}

void PanelWJ玩家装备面板::OnDisable() {
  EventCenter事件监听::GetInstance().RemoveEventListener<>(EventName::更新玩家装备面板显示, RedrawListener(this));
}

void PanelWJ玩家装备面板::更新玩家装备面板显示() {
  const auto& worn = GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息().listWJZBinfo玩家穿戴的装备;
  if (worn.empty()) return;
  for (const auto& item : worn) {
    if (!item) continue;
    // The wear index becomes a position in listCell: 1001 gives 0 and 1004 gives 3.
    const int slot = item->E_穿戴索引 - ZBmgr装备管理器::k武器穿戴索引;
    // An index below 1001, one past the last cell, or an unassigned cell is skipped and the loop
    // goes on.
    if (slot < 0 || slot >= static_cast<int>(listCell.size()) || !listCell[slot]) continue;
    ItemCell* cell = listCell[slot].get();
    cell->InitDate导入信息({item, nullptr}, cell->E_BagCell类型);
  }
  显示玩家属性();
}

void PanelWJ玩家装备面板::显示玩家属性() {
  auto* combat = ZDManger玩家战斗数据控制器::GetInstance();
  if (!combat) return;
  const auto& d = *combat->GetPlayerDate玩家战斗数据();
  auto show = [this](const char* name, const std::string& label, float value) {
    // The cast drops the fraction, so 12.9 is shown as 12.
    if (auto* text = GetControlUIZJ组件<wl::TextGraphic>(name)) text->text = label + std::to_string(static_cast<int>(value));
  };
  show("攻击Text", "攻击:", d.GJ_攻击);
  show("气血Text", "气血:", d.HP_max);
  show("防御Text", "防御:", d.FY_防御);
  show("魔抗Text", "魔抗:", d.MK_魔抗);
}
