/*
 * Watches input while the scene runs: with the mode off, Update looks for keyboard, mouse or pad
 * input, and with it on, for a new touch. Either result passes through 切换 to Set键盘控制. The saved
 * flag is written before the event is raised, because the player display reads the mode from the
 * save when the event arrives.
 */
#include "combat/KeyboardControl.h"

#include "combat/TipsMgr.h"
#include "core/EventCenter.h"
#include "data/GameDateMgr.h"
#include "engine/input/Input.h"

void KeyboardControl键盘控制切换::Set键盘控制(bool on, bool withTip) {
  GameDateMgr玩家数据管理::GetInstance().Playerinfo().is键盘控制 = on;
  if (withTip) TipsMgr::GetInstance().Get_OnekeyTips提示(on ? "开启键盘控制" : "关闭键盘控制");
  if (auto* self = GetInstance()) self->is已开启 = on;
  EventCenter事件监听::GetInstance().EventTrigger事件触发<>(EventName::切换键盘控制);
}

void KeyboardControl键盘控制切换::切换(bool on) {
  auto* self = GetInstance();
  // A joystick drag calls this repeatedly, and this test keeps the tip and event from repeating.
  // With no instance there is no mode to compare, so the request goes through.
  if (self && self->is已开启 == on) return;
  Set键盘控制(on);
}

void KeyboardControl键盘控制切换::Update() {
  if (!is已开启 && 键盘或手柄输入()) 切换(true);
  else if (is已开启 && 触摸开始()) 切换(false);
}

bool KeyboardControl键盘控制切换::键盘或手柄输入() {
  using wl::Input;
  using wl::Key;
  for (Key k : {Key::W, Key::A, Key::S, Key::D, Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow, Key::Space})
    if (Input::GetKeyDown(k)) return true;
  if (Input::GetMouseButtonDown(1)) return true;
  if (Input::stick(0).SqrMagnitude() > 0 || Input::stick(1).SqrMagnitude() > 0) return true;
  for (int b = 0; b < static_cast<int>(wl::PadButton::Count); ++b)
    if (Input::GetPadButtonDown(static_cast<wl::PadButton>(b))) return true;
  return false;
}

bool KeyboardControl键盘控制切换::触摸开始() {
  for (int i = 0, n = wl::Input::touchCount(); i < n; ++i)
    if (wl::Input::GetTouch(i).phase == wl::TouchPhase::Began) return true;
  return false;
}
