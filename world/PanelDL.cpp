/*
 * Holds the game in state 0 behind the login panel until the enter button is clicked. Entering
 * opens the next panel, reveals the map, sets state 1 and then removes this panel.
 */
#include "world/PanelDL.h"

#include "core/TypeName.h"
#include "data/GameDateMgr.h"
#include "engine/ui/Button.h"
#include "world/PanelZMB.h"
#include "ui/UIManager.h"
#include "world/MapManger.h"

void PanelDL登录面板::Start() {
  ShowMe();
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  // Nothing may reach the hero while the player has not entered yet.
  data.ZT_Game_开始or暂停游戏方法(0);
  if (auto* enter = GetControlUIZJ组件<wl::Button>("Btn登录按钮")) {
    // The click handler may outlive the panel, so it captures a Ref and tests it before the call.
    wl::Ref<PanelDL登录面板> self = this;
    enter->onClick.AddListener([self] {
      if (self) self->进入游戏();
    });
  }
  // A character saved as dead loses its save here, before the player can enter.
  if (data.Playerinfo().is玩家死亡_状态) {
    data.RemoveP1ayerInfo删除玩家存档();
    UIManager::GetInstance().ShowPanel显示("PanelSW死亡提示面板", E_UI显示层::Top高层);
  }
}

void PanelDL登录面板::进入游戏() {
  auto& ui = UIManager::GetInstance();
  ui.ShowPanel显示<PanelZMB>(nullptr, E_UI显示层::Mid中层);
  if (auto* map = MapManger::GetInstance()) map->Change隐藏自身(1);
  GameDateMgr玩家数据管理::GetInstance().ZT_Game_开始or暂停游戏方法(1);
  // Kept last because it removes the panel whose method is still running.
  ui.HidePanel销毁面板(TypeName<PanelDL登录面板>(), true);
}
