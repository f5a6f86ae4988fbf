#pragma once
// The bow's homing arrow: flies along a chord from its launch point to the target's latest
// position, lifted on a sine arc, and hurts the target on arrival.
#include "combat/IShot.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class BulletFir弓箭 : public wl::Component, public IShot发射物 {
 public:
  float speed开始速度 = 20;
  float 弹道偏移 = 0.5f;  // arc height as a fraction of the chord length
  wl::Vec2 firpos子弹发射位置;
  wl::Vec2 Position最后一帧位置;
  wl::Vec2 pos当前位置;  // the point on the chord
  wl::Vec2 pos子弹最后需要到达的位置;
  float timer = 0;
  wl::Ref<wl::GameObject> Target;

  // The arrow is expected at the firing point, unrotated.
  void Init初始化导入数据(wl::GameObject* target);
  // Launched by the attack cycle: it homes on the target at its own speed.
  void Init初始化导入数据(wl::GameObject* Target, wl::Vec3, float) override { Init初始化导入数据(Target); }

 private:
  wl::Routine Fir飞行携程();
};
