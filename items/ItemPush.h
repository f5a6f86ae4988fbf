#pragma once
// Throws a map item from a point to the pointer's world position, optionally only within reach.
#include "core/MonoMgrAuoto.h"
#include "engine/Math.h"

class ItemPush物品丢弃管理器Mgr : public MonoMgrAuoto自动挂载继承单例<ItemPush物品丢弃管理器Mgr> {
 public:
  static constexpr const char* Path_地图物品 = "UI_Panel_所有UI面板/BagCellTool/Item丢弃物品管理器/Item地图物品";

  float 丢弃物品的范围 = 3;

  void GetPush丢弃物品到鼠标位置(wl::Vec2 Startpos, bool is限制范围);
};
