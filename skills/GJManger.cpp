/*
 * Collects the toolbar's slots, gives each its trigger state and deals the skills in use into
 * them. Start does this in a fixed order: the slots must be gathered before they can be typed, and
 * both come before the first deal. Later refresh events repeat only the deal, so a slot added
 * afterwards stays unknown until the collection runs again.
 */
#include "skills/GJManger.h"

#include "core/EventCenter.h"
#include "data/GameDateMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "skills/CellDrag.h"
#include "skills/Jnmgr.h"

namespace {
// Adding and removing both build the listener here, so the two calls name the same object and
// method.
Action<> RefreshListener(GJManger工具栏管理器* bar) { return {bar, &GJManger工具栏管理器::刷新工具栏显示}; }
}  // namespace

void GJManger工具栏管理器::Start() {
  遍历();
  设置对应格子的类型();
  for (const auto& cell : list技能显示格子)
    if (cell) cell->Show显示符文();
  刷新工具栏技能书显示();
}

void GJManger工具栏管理器::OnEnable() {
  EventCenter事件监听::GetInstance().AddEventListener<>(EventName::刷新工具栏显示, RefreshListener(this));
}

void GJManger工具栏管理器::OnDisable() {
  EventCenter事件监听::GetInstance().RemoveEventListener<>(EventName::刷新工具栏显示, RefreshListener(this));
}

void GJManger工具栏管理器::遍历() {
  list技能显示格子.clear();
  wl::Transform& self = transform();
  if (self.childCount() > 0) {
    wl::Transform* row = self.GetChild(0);
    for (int i = 0; i < row->childCount(); ++i)
      if (auto* cell = row->GetChild(i)->gameObject().GetComponent<CellDrag拖动格子>()) {
        // The number counts only children that carry the cell component, so it equals the cell's
        // index in the list even when other children sit between.
        cell->int触发位置编码 = static_cast<int>(list技能显示格子.size());
        list技能显示格子.emplace_back(cell);
      }
  }
  if (list技能显示格子.empty()) wl::Log::Error("//检查遍历");
}

void GJManger工具栏管理器::设置对应格子的类型() {
  const auto& states = Jnmgr玩家技能管理器::k工具栏触发状态;
  if (list技能显示格子.size() < states.size()) wl::Log::Error("工具栏需要8个格子");
  for (size_t i = 0; i < list技能显示格子.size() && i < states.size(); ++i)
    if (list技能显示格子[i]) list技能显示格子[i]->E_技能触发状态 = states[i];
}

void GJManger工具栏管理器::刷新工具栏技能书显示() {
  if (auto* registry = Jnmgr玩家技能管理器::GetInstance()) registry->ClaerAll();
  // Cells are emptied before dealing, so the free-slot search below meets only what this pass has
  // placed.
  for (const auto& cell : list技能显示格子)
    if (cell) cell->InitDate导入信息(std::nullopt);
  const auto& inUse = GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息().list_Jn使用的技能信息;
  const int slots = static_cast<int>(list技能显示格子.size());
  for (int i = 0; i < static_cast<int>(inUse.size()) && i < slots; ++i) {
    const auto& skill = inUse[static_cast<size_t>(i)];
    if (!skill) continue;
    CellDrag拖动格子* target = nullptr;
    if (skill->int触发位置编码 == -1) {
      for (const auto& cell : list技能显示格子)
        if (cell && !cell->GetInfo()) {
          target = cell.get();
          break;
        }
    } else if (skill->int触发位置编码 >= 0 && skill->int触发位置编码 < slots) {
      // A position outside 0 to slots - 1 leaves target null, and the record is skipped.
      target = list技能显示格子[static_cast<size_t>(skill->int触发位置编码)].get();
    }
    if (target) target->InitDate导入信息(ItemCellInfo导入格子信息{nullptr, skill});
  }
}
