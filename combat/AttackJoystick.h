#pragma once
// The attack joystick: a press clears the player's targets in range, a drag turns the attack
// indicator toward the knob; letting go leaves the last direction in effect.
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "ui/BaseUI.h"

class 摇杆控制攻击方向 : public BaseUI基类 {
 public:
  float maxL最大移动范围 = 100;
  wl::Ref<wl::Image> 摇杆范围icon;   // "ImgYGFW1"
  wl::Ref<wl::Image> YGbk摇杆外圆;   // "ImgYGBK1"
  wl::Ref<wl::Image> YG方向按钮摇杆按键;  // "ImgYG1"
  bool is隐藏按钮 = false;  // ring and knob drawn invisible (still active)
  bool is可以超出范围 = false;

  void Start() override;

 private:
  void 按下(wl::PointerEventData& e);
  void 拖动(wl::PointerEventData& e);
  void 抬起(wl::PointerEventData& e);
};
