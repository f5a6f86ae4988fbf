#pragma once
// Pop-in and shrink of a panel or an element: shown at 缩放初始值, it eases to 缩放目标 in
// steps of 0.1 s of real time (so a panel that pauses the game still pops); the shrink eases
// toward 0.3 for half a second and leaves the object shown.
#include "engine/Component.h"
#include "engine/Routine.h"

class Auto_ObjSF物体缩放控制器 : public wl::Component {
 public:
  float 缩放初始值 = 1;
  float 缩放目标 = 1;
  float Speed = 3;

  void OnEnable() override;
  void GetShowMe显示携程();
  void Set缩放目标值(float f) { 缩放目标 = f; }
  void GetHideMe缩小隐藏携程();

 private:
  wl::Routine 显示面板携程();
  wl::Routine 隐藏面板携程();
  void 缩放一步(float target);

  wl::WaitRealSeconds wait_{0.1f};
};
