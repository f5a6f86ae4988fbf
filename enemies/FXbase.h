#pragma once
// Status marks shown on an enemy: the stun mark (hidden until the stun shows it), its pooled
// holder, and the freeze mark, which has no behaviour of its own.
#include "engine/Component.h"

class FXbase : public wl::Component {
 public:
  void OnEnable() override;
  // Shows the mark's picture, if this component is enabled.
  void Init显示眩晕动画();
};

class FX眩晕特效 : public wl::Component {
 public:
  void InitDate导入数据(float /*timer销毁*/) {}
  // Back to the pool, or destroyed, if the object is active.
  void Destory回收销毁方法(bool is是否回收);
};

class FX冰冻 : public wl::Component {};
