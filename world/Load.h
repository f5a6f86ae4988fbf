#pragma once
// The start-up component every playable scene holds: opens the text font, loads the save
// (creating what is missing), sets up a new character, turns automatic pickup on and opens
// the login panel.
#include "engine/Component.h"

class Load启动加载游戏数据 : public wl::Component {
 public:
  bool is测试模式 = false;  // every start begins from nothing, the permanent record included

  void Awake() override;
  void 游戏开始加载游戏数据方法();
};
