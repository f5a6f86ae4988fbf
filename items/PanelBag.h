#pragma once
// The bag: the equipment or the skill books not yet in use, as a grid of cells. Changing the
// equipment tab sorts (kind, then level, then growth); "btn一键回收" recycles every bag item
// below the chosen grade into experience at its sale value. Opened with the equipment panel.
#include <string>
#include <vector>

#include "data/Enums.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/TextGraphic.h"
#include "items/ItemCellInfo.h"
#include "ui/BaseUI.h"

class PanelBag玩家背包面板 : public BaseUI基类 {
 public:
  // The grade toggles, each with its threshold (an entry of the growth table) and label.
  struct 回收选项 {
    const char* toggle;
    int 成长表索引;
    const char* label;
  };
  static constexpr 回收选项 k回收选项[] = {{"Tog1", 4, "绿色及以下"},
                                           {"Tog2", 3, "蓝色及以下"},
                                           {"Tog3", 2, "紫色及以下"},
                                           {"Tog4", 1, "橙色及以下"},
                                           {"Tog5", 0, "红色及以下"}};
  static constexpr int k一次生成格子 = 20;  // cells made at once; the rest one per frame

  std::string Item预制体;  // resource path of the cell template (pooled)
  wl::Ref<wl::GameObject> content背包格子容器;
  std::vector<wl::Ref<wl::GameObject>> Listcell;
  wl::Ref<wl::GameObject> 一键回收选择标签;
  wl::Ref<wl::TextGraphic> Text自动回收切换;
  float 回收品质成长 = 0;
  int 整理次数 = 0;

  // Experience for recycling an item of level lv: 2·(lv − 1)^1.935 + 15.
  static float Get物品出售价格(float lv);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void 默认设置();
  void 更新回收标签显示(float 成长);
  void 回收选择标签被选中(bool);
  void 自动回收();
  void 背包装备整理排序();
  void 刷新背包显示();
  void 显示技能书();

 private:
  void 清空格子();
  void 生成格子(const ItemCellInfo导入格子信息& info, E_BagCell类型 type);
  void 关闭(bool 连同装备面板);
  wl::Routine 刷新背包协程();
  wl::Routine 刷新背包技能书显示();

  wl::RoutineHandle 刷新_;
};
