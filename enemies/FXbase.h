#pragma once
// Status marks shown on an enemy: the stun mark (hidden until the stun shows it), its pooled
// holder, and the freeze mark, which has no behaviour of its own.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class FXbase : public wl::Component {
 public:
  void OnEnable() override;
  // Shows the mark's picture, if this component is enabled.
  void Init显示眩晕动画();
  // Parks a stun mark of the path on holder, shown, and keeps it in `mark`.
  static void 挂上眩晕标记(const std::string& path, wl::Transform& holder, wl::Ref<wl::GameObject>& mark);
};

class FX眩晕特效 : public wl::Component {
 public:
  void InitDate导入数据(float /*timer销毁*/) {}
  // Back to the pool, or destroyed, if the object is active.
  void Destory回收销毁方法(bool is是否回收);
};

class FX冰冻 : public wl::Component {};
