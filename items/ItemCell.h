#pragma once
// One cell of the bag grid or of the equipment panel. By its type, "btn选择" wears the item
// (a bag equipment cell), uses the skill book (a bag skill-book cell) or opens the item's
// tooltip (a worn slot); the quality frame "PZbk" of a bag equipment cell opens the comparison
// with the worn piece of the same slot.
#include <string_view>

#include "data/Enums.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "items/ItemCellInfo.h"
#include "ui/BaseUI.h"

class ItemCell : public BaseUI基类 {
 public:
  static constexpr std::string_view kTip技能满了 = "技能满了,不可使用";
  static constexpr int k最多使用技能 = 8;

  ItemCellInfo导入格子信息 Addinfo;
  bool is直接点击使用 = true;
  ::E_BagCell类型 E_BagCell类型 = ::E_BagCell类型::BagCellZB装备格子;
  wl::Ref<wl::GameObject> btn选择;
  wl::Ref<wl::GameObject> Icon替换提示箭头;

  void Awake() override;
  void OnEnable() override;

  // Types 1001-1007 show info's equipment, 1008 its skill book.
  void InitDate导入信息(ItemCellInfo导入格子信息 info, ::E_BagCell类型 e_BagCell);
  void 点击选择();
  void 点击品质框();
  // Puts the book on the toolbar unless eight are in use already; the cell goes back to the pool.
  void 使用技能书();

 private:
  void 显示装备();
  void 显示技能书();
};
