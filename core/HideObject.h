#pragma once
// Hides a list of child objects for a short moment whenever its object is enabled.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class HideObject初始隐藏物体 : public wl::Component {
 public:
  std::vector<wl::Ref<wl::GameObject>> List;
  float 初始等待显示时间 = 0.15f;

  void Awake() override;
  void OnEnable() override;

 private:
  wl::Routine 启动携程显示();
  wl::WaitSeconds showWait_{0.15f};  // built once from 初始等待显示时间 at creation
};
