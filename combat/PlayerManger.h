#pragma once
// The singleton through which every other system reaches the player character.
#include "core/MonoMgrAuoto.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class Player_显示控制器;
class Player_Attack战斗管理器;
class Range攻击范围;

class PlayerManger : public MonoMgrAuoto自动挂载继承单例<PlayerManger> {
 public:
  // Fields named after their types, so the types are spelled from the global scope.
  wl::Ref<::Player_显示控制器> Player_显示控制器;
  wl::Ref<::Player_Attack战斗管理器> Player_Attack战斗管理器;
  wl::Ref<::Range攻击范围> Range攻击范围;
  wl::Ref<wl::GameObject> PosPlayer;  // the player's root: its position is the player's position
  wl::Ref<wl::GameObject> Firpos;     // firing point of projectiles
  wl::Ref<wl::GameObject> FIR攻击指示器;

  void Awake() override;
  // Raises "玩家出场": the cameras take the player and the equipping manager sets up the worn
  // equipment (which initialises the combat attributes); without one the player still gets
  // its combat attributes.
  void Start() override;
};
