#pragma once
// One interval timer, tied to a scene object: it stops for good once that object is destroyed
// or hidden while the timer is due.
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"

enum class E_Timer { isOne单次 = 0, isRepeat重复 = 1 };

struct TimerBase {
  std::string ID_str;  // the tied object's name, for the log lines
  bool is是否外部调用移除 = false;
  E_Timer 计时器类型 = E_Timer::isOne单次;
  int 计时器重复num = -1;  // remaining firings; -1 for no limit
  float Timer = 0;         // game time at which it is next due
  float CdTimer = 0;       // interval in seconds
  wl::Ref<wl::GameObject> Object附加方法物体;
};
