#pragma once
// The equipment panel: one cell per wear slot showing the worn piece (a tap opens its tooltip)
// and the player's main attributes. Wearing redraws it through "更新玩家装备面板显示".
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/BaseUI.h"

class ItemCell;

class PanelWJ玩家装备面板 : public BaseUI基类 {
 public:
  wl::Ref<wl::GameObject> Cell容器;
  std::vector<wl::Ref<::ItemCell>> listCell;  // the six slot cells in wear-index order 1001-1006

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void 更新玩家装备面板显示();
  void 显示玩家属性();
};
