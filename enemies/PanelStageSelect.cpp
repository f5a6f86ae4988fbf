/*
 * Wires the stage panel's buttons to changes of the saved monster level. Start halts play, and the
 * buttons leave through one closing method, which removes the panel and lets play run again.
 */
#include "enemies/PanelStageSelect.h"

#include <string>

#include "combat/TipsMgr.h"
#include "core/TypeName.h"
#include "data/GameDateMgr.h"
#include "enemies/EnemyMgr.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/UIManager.h"

void Panel关卡选择面板::Start() {
  GameDateMgr玩家数据管理::GetInstance().ZT_Game_开始or暂停游戏方法(0);
  if (auto* exit = GetControlUIZJ组件<wl::Button>("Exit退出按钮")) exit->onClick.AddListener([this] { 关闭(); });
  if (auto* lower = GetControlUIZJ组件<wl::Button>("btn1")) {
    lower->onClick.AddListener([this] { 切换怪物等级(-1); });
    if (GameDateMgr玩家数据管理::GetInstance().Playerinfo().EnmeyLV当前关卡怪物等级 == 1)
      lower->gameObject().SetActive(false);
  }
  if (auto* higher = GetControlUIZJ组件<wl::Button>("btn2")) higher->onClick.AddListener([this] { 切换怪物等级(1); });
  if (auto* stay = GetControlUIZJ组件<wl::Button>("btn3")) stay->onClick.AddListener([this] { 保持当前等级(); });
}

void Panel关卡选择面板::切换怪物等级(int lv) {
  const int now = GameDateMgr玩家数据管理::GetInstance().Playerinfo().EnmeyLV当前关卡怪物等级;
  // At level 1 a step of -1 gives 0 and stops here. A saved 0 needs this check too, since Start
  // hides btn1 only at exactly 1.
  if (lv + now <= 0) return;
  // A step the spawner refuses still closes the panel.
  if (auto* spawner = EnemyMgr生成管理器::GetInstance()) spawner->Change当前怪物等级(lv);
  关闭();
}

void Panel关卡选择面板::保持当前等级() {
  TipsMgr::GetInstance().Get_OnekeyTips提示(
      "在当前关挂机,刷怪等级为:" +
      std::to_string(GameDateMgr玩家数据管理::GetInstance().Playerinfo().EnmeyLV当前关卡怪物等级));
  关闭();
}

void Panel关卡选择面板::关闭() {
  UIManager::GetInstance().HidePanel销毁面板(TypeName<Panel关卡选择面板>(), true);
  GameDateMgr玩家数据管理::GetInstance().ZT_Game_开始or暂停游戏方法(1);
}
