#pragma once
// One slot of the skill toolbar: it binds the skill book in it to the slot's trigger state in the
// growth-skill registry, shows the book's icon over the rune of its state and the cooldown over
// the icon, opens the skill tooltip on a tap, and relays its pointer events to the drag manager.
#include <memory>
#include <optional>

#include "data/Enums.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "items/ItemCellInfo.h"
#include "ui/BaseUI.h"

class UICdTimer冷却控制器;

class CellDrag拖动格子 : public BaseUI基类 {
 public:
  ::E_BagCell类型 E_BagCell类型 = ::E_BagCell类型::BagCell工具箱格子;
  wl::Ref<wl::Image> ImageEvent;  // "btn选择": receives the pointer
  wl::Ref<wl::Image> ItemIcon;
  std::optional<ItemCellInfo导入格子信息> Addinfo;  // none while empty
  wl::Ref<wl::Image> FwIcon;                       // the rune of the trigger state
  int int触发位置编码 = 0;
  ::E_技能触发状态 E_技能触发状态 = ::E_技能触发状态::Null;
  wl::Ref<UICdTimer冷却控制器> CdTimer;  // the cooldown over the icon

  void Awake() override;
  void Update() override;

  // With a skill: the skill takes this slot's index and state and is registered under them;
  // without: the slot is registered empty ("NULL").
  void InitDate导入信息(std::optional<ItemCellInfo导入格子信息> info);
  void Show显示符文();
  const std::optional<ItemCellInfo导入格子信息>& GetInfo() const { return Addinfo; }
  std::shared_ptr<Jninfo玩家成长技能信息> Skill() const { return Addinfo ? Addinfo->Jninfo玩家成长技能信息 : nullptr; }

 private:
  bool 冷却中_ = false;
};
