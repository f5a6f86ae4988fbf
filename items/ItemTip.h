#pragma once
// The equipment tooltip: the item's picture, name, grade and attribute lines, beside it the worn
// piece of the same slot when there is one, with an arrow on each of the item's attributes
// (red up: better than the worn one). "btn1" wears an item shown from the bag, "btn装备加锁"
// locks or unlocks it, "Exit退出按钮" closes.
#include <memory>
#include <string>

#include "data/Enums.h"
#include "data/ZBinfo.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/UIRect.h"
#include "ui/BaseUI.h"

class ItemToolTip;

class ItemTip背包物品提示面板 : public BaseUI基类 {
 public:
  static constexpr const char* k无对比 = "0000";  // the id of the stand-in comparison record

  wl::Ref<::ItemToolTip> ItemToolTip;
  wl::Ref<wl::GameObject> 装备对比面板;
  wl::Ref<wl::UIRect> 装备面板;  // the item's half, beside the comparison half in the tooltip
  std::shared_ptr<ZB装备信息info> addinfo当前装备;
  std::shared_ptr<ZB装备信息info> Addinfo对比的装备信息;
  ::E_BagCell类型 E_BagCell类型 = ::E_BagCell类型::Null;

  // Opens the tooltip (or takes the open one) beside the pointer and fills it.
  static void Show(std::shared_ptr<ZB装备信息info> info, std::shared_ptr<ZB装备信息info> 对比,
                   ::E_BagCell类型 Cell类型);

  void Awake() override;
  void Init初始化数据(std::shared_ptr<ZB装备信息info> info, std::shared_ptr<ZB装备信息info> Addinfo对比装备信息,
                      ::E_BagCell类型 Cell类型);

  // The item's attribute lines, each with its arrow against `对比`.
  static std::string Get显示属性(const ZB装备信息info& info, const ZB装备信息info& 对比);
  // Red up when the item's value b beats the compared a, green down when it falls short.
  static std::string 获得对比属性显示(float a, float b, const ZB装备信息info& 对比);

  void 点击穿戴();
  void 点击加锁();
  void 关闭();

 private:
  void 排列(bool 有对比);
  void 填充(const ZB装备信息info& info, const ZB装备信息info& 对比, const std::string& suffix);
  void 刷新加锁颜色();
};
