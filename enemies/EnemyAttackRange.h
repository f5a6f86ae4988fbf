#pragma once
// The enemy's attack volume: notes whether the player stands inside it.
#include <string>

#include "engine/Component.h"

class Enemy攻击范围检测 : public wl::Component {
 public:
  std::string 玩家标签Tag = "Player";
  bool isOn玩家进入攻击范围 = false;

  bool GetisOn玩家进入攻击范围() const { return isOn玩家进入攻击范围; }

  void OnEnable() override;
  void OnTriggerEnter2D(wl::Collider2D& other) override;
  void OnTriggerExit2D(wl::Collider2D& other) override;
};
