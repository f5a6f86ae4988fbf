/*
 * Turns touches on the joystick area into movement events. Start registers the handlers after
 * finding all three images, so the handlers use them without null checks. The offset returned by
 * the knob helper is normalised, so the finger's distance from the centre doesn't change the
 * walking speed.
 */
#include "combat/MoveJoystick.h"

#include "core/EventCenter.h"
#include "engine/ui/UIRect.h"
#include "ui/JoystickKnob.h"
#include "combat/KeyboardControl.h"

void 摇杆控制移动方向::Start() {
  摇杆范围icon = GetControlUIZJ组件<wl::Image>("ImgYGFW");
  YGbk摇杆外圆 = GetControlUIZJ组件<wl::Image>("ImgYGBK");
  YG方向按钮摇杆按键 = GetControlUIZJ组件<wl::Image>("ImgYG");
  if (!摇杆范围icon || !YGbk摇杆外圆 || !YG方向按钮摇杆按键) return;
  Joystick监听触摸(摇杆范围icon.get(), this, &摇杆控制移动方向::按下, &摇杆控制移动方向::拖动, &摇杆控制移动方向::抬起);
}

void 摇杆控制移动方向::按下(wl::PointerEventData& e) {
  e.useDragThreshold = false;  // the stick answers the first movement
  if (!is可以跟随鼠标位置) return;
  wl::Vec2 local;
  auto* area = 摇杆范围icon->GetComponent<wl::UIRect>();
  // If the conversion fails the ring stays put; otherwise the area's own transform turns the local
  // point back into a world position.
  if (area && area->ScreenPointToLocalPoint(e.position, e.pressEventCamera, local))
    YGbk摇杆外圆->transform().SetPosition(area->transform().TransformPoint({local.x, local.y, 0}));
  Joystick摇杆归位(*YGbk摇杆外圆->GetComponent<wl::UIRect>(), *YG方向按钮摇杆按键->GetComponent<wl::UIRect>());
}

void 摇杆控制移动方向::拖动(wl::PointerEventData& e) {
  // A finger already down when a key switched the mode produces no new touch start, so the drag
  // itself must switch back.
  KeyboardControl键盘控制切换::切换(false);
  const wl::Vec2 p = Joystick拨动摇杆(*YGbk摇杆外圆->GetComponent<wl::UIRect>(), *YG方向按钮摇杆按键->GetComponent<wl::UIRect>(), e,
                                      maxL最大移动范围, is可以超出范围);
  Send(p.Normalized());
}

void 摇杆控制移动方向::抬起(wl::PointerEventData&) {
  Joystick摇杆归位(*YGbk摇杆外圆->GetComponent<wl::UIRect>(), *YG方向按钮摇杆按键->GetComponent<wl::UIRect>());
  Send({0, 0});
}

void 摇杆控制移动方向::Send(wl::Vec2 direction) {
  EventCenter事件监听::GetInstance().EventTrigger事件触发<wl::Vec2>(EventName::PlayerMove_by移动摇杆移动方法, direction);
}
