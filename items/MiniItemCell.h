#pragma once
// A small icon of one worn item on the battle HUD: its picture, its level, and the frame and
// grade mark tinted with its quality colour.
#include <memory>

#include "data/ZBinfo.h"
#include "ui/BaseUI.h"

class MiniItemCell : public BaseUI基类 {
 public:
  std::shared_ptr<ZB装备信息info> addinfo;  // the item shown, shared with the worn list

  void InitDate导入信息(std::shared_ptr<ZB装备信息info> info);
};
