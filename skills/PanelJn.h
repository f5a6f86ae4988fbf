#pragma once
// Every growth skill of the player's table with its current level; "Exit退出按钮" closes it.
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/BaseUI.h"

class PanelJn玩家天赋技能成长 : public BaseUI基类 {
 public:
  std::string Item预制体;                      // resource path of the row template
  wl::Ref<wl::GameObject> content背包格子容器;  // parent of the rows

  void Start() override;
};
