#pragma once
// The player's attack range: the enemies the attack cycle chooses from. Emptied when the aiming
// joystick is pressed (event "Claer清空玩家攻击范围敌人合集").
#include "combat/RangeEnemies.h"

class Range攻击范围 : public RangeEnemies范围内敌人合集 {
 public:
  Range攻击范围() : RangeEnemies范围内敌人合集(wl::LogLevel::Warning) {}

  std::vector<wl::Ref<wl::GameObject>>& GetList范围内的敌人() { return ListEnemy; }
  void Claer清空玩家攻击范围敌人合集() { ListEnemy.clear(); }

  void OnEnable() override;
  void OnDisable() override;
};
