/*
 * Collects the player's parts in Awake, then announces the player in Start before asking for the
 * combat attributes. The firing point and indicator are copied from the display component, so
 * without that component this class doesn't set them.
 */
#include "combat/PlayerManger.h"

#include "combat/Player_.h"
#include "combat/Player_Attack.h"
#include "combat/ZDManger.h"
#include "core/EventCenter.h"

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
  EventCenter事件监听::GetInstance().EventTrigger事件触发<>(EventName::玩家出场);
  // Once the equipping manager initialised them this does nothing.
  if (auto* zd = ZDManger玩家战斗数据控制器::GetInstance()) zd->Init初始化更新玩家战斗属性();
}
