#pragma once
// A one-line message over the interface: stands still, then climbs and goes back to the pool.
// Counts real time, so it runs while the game is paused.
#include <string>

#include "engine/Routine.h"
#include "ui/BaseUI.h"

class TipsOneKey : public BaseUI基类 {
 public:
  float ypos = 0;
  float 显示时间 = 1.5f;  // the climbing phase
  float Speed = 3.5f;

  // Writes the message into the control "Tipstext".
  void Init导入信息(const std::string& str);

  void OnEnable() override;

 private:
  wl::Routine 显示携程();
  wl::WaitRealSeconds 短等待_{0.1f};
  wl::WaitRealSeconds 长等待_{1.85f};
};
