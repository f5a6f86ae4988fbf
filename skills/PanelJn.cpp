/*
 * Builds the skill list once, in Start: one row instance per record of the player's growth table,
 * filled by the row's own cell component. Nothing here refreshes the rows later, so a level gained
 * afterwards shows when the panel is built again.
 */
#include "skills/PanelJn.h"

#include "core/TypeName.h"
#include "data/GameDateMgr.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "skills/CellTF.h"
#include "ui/UIManager.h"

void PanelJn玩家天赋技能成长::Start() {
  if (auto* exit = GetControlUIZJ组件<wl::Button>("Exit退出按钮"))
    exit->onClick.AddListener({this, [this] {
      UIManager::GetInstance().HidePanel销毁面板(TypeName<PanelJn玩家天赋技能成长>(), true);
      StopAllCoroutines();
    }});
  const auto& table = GameDateMgr玩家数据管理::GetInstance().Get_PlayerJninfo玩家成长技能信息().list_info;
  if (table.empty()) {
    wl::Log::Error("数据异常");
    return;
  }
  for (const auto& info : table) {
    wl::GameObject* row = wl::Resources::Instantiate(Item预制体);
    // One failed instantiation ends the loop, since the rows share one template.
    if (!row) return;
    row->transform().SetParent(content背包格子容器 ? &content背包格子容器->transform() : nullptr, false);
    row->transform().SetLocalScale({1, 1, 1});
    if (auto* cell = row->GetComponent<Cell天赋技能>()) cell->InitDate导入信息(info);
  }
}
