#pragma once
// A map item that goes back to the pool when the player walks over it.
#include "engine/Component.h"

class Item地图物品碰撞拾取组件 : public wl::Component {
 public:
  int ID = 0;

  void initItem(int /*id*/) {}
  void OnTriggerEnter2D(wl::Collider2D& other) override;
};
