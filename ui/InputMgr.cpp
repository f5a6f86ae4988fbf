/*
 * Turns polled input into key events and answers questions about clicks and the pointer. The
 * double-click detector keeps its state between calls, so it must be called once per click.
 */
#include "ui/InputMgr.h"

#include "core/EventCenter.h"
#include "core/MonoMgr.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"

wl::Vec3 InputMgr输入管理器::GetMousePoint获得鼠标位置坐标() const { return wl::Input::mouseWorldPosition(); }

void InputMgr输入管理器::CheckKey检测按键(wl::Key key) const {
  auto& events = EventCenter事件监听::GetInstance();
  // The three tests are independent, so one call can raise more than one event.
  if (wl::Input::GetKeyDown(key)) events.EventTrigger事件触发<wl::Key>(EventName::KeyIsDown, key);
  if (wl::Input::GetKey(key)) events.EventTrigger事件触发<wl::Key>(EventName::KeyAlwaysDown, key);
  if (wl::Input::GetKeyUp(key)) events.EventTrigger事件触发<wl::Key>(EventName::KeyIsOpen, key);
}

bool InputMgr输入管理器::Get检测按钮双击检测() {
  ++clickCount点击次数;
  const float now = wl::Time::realtimeSinceStartup();
  if (clickCount点击次数 == 1) {
    is双击鼠标 = false;
    按下时间timer = now;
  } else {
    // A late second click ends the pair without starting a new one.
    if (now - 按下时间timer <= k双击间隔) is双击鼠标 = true;
    clickCount点击次数 = 0;
    按下时间timer = 0;
  }
  return is双击鼠标;
}

bool InputMgr输入管理器::Get检测鼠标长按判断() {
  MonoMgr::GetInstance().StartCoroutine开启协程(长按携程());
  return is长按;
}

wl::Routine InputMgr输入管理器::长按携程() { co_await wl::NextFrame{}; }

bool InputMgr输入管理器::is判断鼠标点击UI() const {
  auto* events = wl::EventSystem::current();
  // With no current event system, the raycast is made directly at the mouse position.
  return events ? events->IsPointerOverUI() : !wl::EventSystem::RaycastUI(wl::Input::mousePosition()).empty();
}
