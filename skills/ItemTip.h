#pragma once
// The skill tooltip of a toolbar slot: the skill's icon, name, description, trigger state and
// level; "btn1" takes it off the toolbar and back into the bag's skill books.
#include <memory>

#include "data/Enums.h"
#include "data/Jninfo.h"
#include "engine/Object.h"
#include "ui/BaseUI.h"

class ItemToolTip;

class ItemTip背包物品技能书提示面板 : public BaseUI基类 {
 public:
  std::shared_ptr<Jninfo玩家成长技能信息> Addinfo;
  ::E_BagCell类型 E_BagCell类型 = ::E_BagCell类型::Null;
  wl::Ref<::ItemToolTip> ItemToolTip;

  // Opens the tooltip (or takes the open one) beside the pointer and fills it.
  static void Show(std::shared_ptr<Jninfo玩家成长技能信息> info, ::E_BagCell类型 type);

  void Awake() override;
  void Init初始化数据(std::shared_ptr<Jninfo玩家成长技能信息> info, ::E_BagCell类型 _E_BagCell类型);
  void 点击按钮();
  void 关闭();
};
