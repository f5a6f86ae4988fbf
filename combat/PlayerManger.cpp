#include "combat/PlayerManger.h"

#include "combat/Player_.h"
#include "combat/Player_Attack.h"
#include "combat/ZDManger.h"
#include "items/ZBmgr.h"
#include "world/CameraManger.h"
#include "world/MiniMapCameraManger.h"

void PlayerManger::Awake() {
  MonoMgrAuoto自动挂载继承单例<PlayerManger>::Awake();
  PosPlayer = &gameObject();
  Player_显示控制器 = GetComponent<::Player_显示控制器>();
  if (Player_显示控制器) {
    Firpos = Player_显示控制器->Firpos;
    FIR攻击指示器 = Player_显示控制器->FIR攻击指示器;
  }
  Player_Attack战斗管理器 = GetComponent<::Player_Attack战斗管理器>();
  if (Player_Attack战斗管理器) Range攻击范围 = Player_Attack战斗管理器->Range攻击范围;
}

void PlayerManger::Start() {
  if (auto* camera = CameraManger跟随相机::GetInstance()) camera->更新相机跟随目标();
  if (auto* minimap = MiniMapCameraManger::GetInstance()) minimap->更新相机跟随目标();
  if (auto* zb = ZBmgr装备管理器::GetInstance()) zb->init初始化_更新玩家装备数据统计信息();
  // A scene without an equipping manager still gives the player health.
  else if (auto* zd = ZDManger玩家战斗数据控制器::GetInstance()) zd->Init初始化更新玩家战斗属性();
}
