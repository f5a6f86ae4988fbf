#pragma once
// The pointer's world position and small input helpers: key events, a double-click detector
// for button handlers, and whether the pointer is over the interface.
#include "core/BaseManager.h"
#include "engine/Math.h"
#include "engine/input/Input.h"
#include "engine/Routine.h"

class InputMgr输入管理器 : public BaseManager<InputMgr输入管理器> {
 public:
  static constexpr float k双击间隔 = 0.65f;  // seconds, real time

  wl::Vec3 mousePosLast;
  bool isStart = false;
  float 按下时间timer = 0;  // real time of the first click of a pair
  int clickCount点击次数 = 0;
  bool is双击鼠标 = false;
  float 鼠标长按tiemr = 0;
  bool is长按 = false;

  // The pointer through the main camera, z = 0.
  wl::Vec3 GetMousePoint获得鼠标位置坐标() const;
  // Raises "KeyIsDown", "KeyAlwaysDown" and "KeyIsOpen" for the key, each when it applies.
  void CheckKey检测按键(wl::Key key) const;
  // Called on each click: true on the second click of a pair at most 0.65 s apart.
  bool Get检测按钮双击检测();
  // Returns is长按, which nothing sets; the routine it starts waits a frame and ends.
  bool Get检测鼠标长按判断();
  // True while the mouse is over a UI control.
  bool is判断鼠标点击UI() const;

 private:
  friend class BaseManager<InputMgr输入管理器>;
  InputMgr输入管理器() = default;
  static wl::Routine 长按携程();
};
