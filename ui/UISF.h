#pragma once
// Breathing, optionally once: the element grows to maxScale and shrinks back to minScale, one
// step after each fixed step, for ever when is持续动画. Disabling stops it at scale 1.
#include "engine/Component.h"
#include "engine/Routine.h"

class UISF缩放模块 : public wl::Component {
 public:
  bool is持续动画 = false;
  float scaleSpeed = 1;
  float maxScale = 1.2f;
  float minScale = 1;

  void Init启动缩放模块();
  void OnEnable() override;
  void OnDisable() override;

 private:
  wl::Routine BreathingAnimation();
  wl::RoutineHandle breathing_;
};
