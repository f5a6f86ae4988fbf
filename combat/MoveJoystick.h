#pragma once
// The move joystick: a drag on its touch area sends the unit direction from the ring's centre
// to the finger ("PlayerMove_by移动摇杆移动方法"); letting go sends (0, 0). Each finger is its
// own pointer, so it steers while another finger aims.
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "ui/BaseUI.h"

class 摇杆控制移动方向 : public BaseUI基类 {
 public:
  bool is可以跟随鼠标位置 = false;  // the ring jumps to where the finger lands
  bool is可以超出范围 = false;      // the knob may leave the ring
  float maxL最大移动范围 = 100;     // ring radius, local units
  wl::Ref<wl::Image> 摇杆范围icon;   // "ImgYGFW", the touch area
  wl::Ref<wl::Image> YGbk摇杆外圆;   // "ImgYGBK"
  wl::Ref<wl::Image> YG方向按钮摇杆按键;  // "ImgYG"

  void Start() override;

 private:
  void 按下(wl::PointerEventData& e);
  void 拖动(wl::PointerEventData& e);
  void 抬起(wl::PointerEventData& e);
  void Send(wl::Vec2 direction);
};
