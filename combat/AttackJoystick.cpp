/*
 * Turns touches on the stick into an aim direction for the player. Start finds the three images
 * and registers the handlers: a press publishes the event that clears the targets, a drag moves
 * the knob and passes its offset on, and a release only recentres the knob. The handlers use the
 * images unchecked, because Start registers them only once all three are found.
 */
#include "combat/AttackJoystick.h"

#include "combat/PlayerManger.h"
#include "combat/Player_.h"
#include "core/EventCenter.h"
#include "engine/ui/UIRect.h"
#include "ui/JoystickKnob.h"
#include "combat/KeyboardControl.h"

void 摇杆控制攻击方向::Start() {
  摇杆范围icon = GetControlUIZJ组件<wl::Image>("ImgYGFW1");
  YGbk摇杆外圆 = GetControlUIZJ组件<wl::Image>("ImgYGBK1");
  YG方向按钮摇杆按键 = GetControlUIZJ组件<wl::Image>("ImgYG1");
  if (!摇杆范围icon || !YGbk摇杆外圆 || !YG方向按钮摇杆按键) return;
  const wl::Color tint = wl::Color::white.WithAlpha(is隐藏按钮 ? 0.0f : 1.0f);
  YGbk摇杆外圆->color = tint;
  YG方向按钮摇杆按键->color = tint;
  Joystick监听触摸(摇杆范围icon.get(), this, &摇杆控制攻击方向::按下, &摇杆控制攻击方向::拖动, &摇杆控制攻击方向::抬起);
}

void 摇杆控制攻击方向::按下(wl::PointerEventData& e) {
  e.useDragThreshold = false;
  EventCenter事件监听::GetInstance().EventTrigger事件触发<>(EventName::Claer清空玩家攻击范围敌人合集);
}

void 摇杆控制攻击方向::拖动(wl::PointerEventData& e) {
  KeyboardControl键盘控制切换::切换(false);
  auto& ring = *YGbk摇杆外圆->GetComponent<wl::UIRect>();
  auto& knob = *YG方向按钮摇杆按键->GetComponent<wl::UIRect>();
  Joystick拨动摇杆(ring, knob, e, maxL最大移动范围, is可以超出范围);
  // Not normalised: a knob 30 right of and 40 above the ring's centre gives (30, 40).
  const wl::Vec3 direction = knob.transform().position() - ring.transform().position();
  auto* player = PlayerManger::GetInstance();
  if (player && player->Player_显示控制器) player->Player_显示控制器->攻击指示器方向控制(direction);
}

void 摇杆控制攻击方向::抬起(wl::PointerEventData&) {
  Joystick摇杆归位(*YGbk摇杆外圆->GetComponent<wl::UIRect>(), *YG方向按钮摇杆按键->GetComponent<wl::UIRect>());
}
