#pragma once
// The spring of a cell that comes up: from a little smaller it grows to full size over 0.2 s
// with a slight overshoot, on real time, so the cells of a screen that pauses spring too.
#include "engine/Component.h"

class BagCellUI动画 : public wl::Component {
 public:
  static constexpr float kStartScale = 0.6f;  // a tween to 1 from 1 would not move
  static constexpr float kSeconds = 0.2f;

  void OnEnable() override;
  void PlayDoAni();
};
