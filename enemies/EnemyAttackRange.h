#pragma once
// The enemy's attack volume: notes whether the player stands inside it.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class EnemyController显示控制器;

class Enemy攻击范围检测 : public wl::Component {
 public:
  std::string 玩家标签Tag = "Player";
  bool isOn玩家进入攻击范围 = false;
  // The controller attacking from this volume, told of every change as well, so its attack
  // routine reads a flag of its own each frame instead of this component.
  wl::Ref<EnemyController显示控制器> owner;

  bool GetisOn玩家进入攻击范围() const { return isOn玩家进入攻击范围; }

  void OnEnable() override;
  void OnTriggerEnter2D(wl::Collider2D& other) override;
  void OnTriggerExit2D(wl::Collider2D& other) override;

 private:
  void Note(bool on);
};
