#pragma once
// A projectile that moves by itself once initialised with a target, a direction and a speed.
// Each motion mode is a routine on this component, so a pooled projectile stops when hidden.
// Damage is not dealt here: a carrier on the same object (BulletDamge) does that.
#include "combat/IShot.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class BaseBullet_基类 : public wl::Component, public IShot发射物 {
 public:
  enum class E_Move移动方式 : int {
    Null = 0,
    Move反曲线移动移动 = 1,
    Move绚丽烟花移动 = 2,
    Move螺旋移动移动 = 3,
    Move浪形移动移动 = 4,
    Move到目标正上方移动 = 5,
    MoveBeizer贝塞尔曲线移动 = 6,
    Move直接朝向目标位置移动 = 7,
    Move直接朝向方向向量移动 = 8,
    Move抛物线移动 = 9,
    MoveSlerp球形插值移动 = 10,
    Move直接朝向_散射方向移动 = 11,
    Move来回飞镖移动 = 12,
  };

  float moveSpeed = 5;
  float lifeTimer = 1;
  bool is是否Y轴朝向目标向量 = false;  // turn to face the direction of travel
  wl::Ref<wl::GameObject> targetPos;
  wl::Vec3 direction目标方向;
  E_Move移动方式 E_Move = E_Move移动方式::Null;

  // Configures and launches; subclasses that fix a mode set it first.
  void Init初始化导入数据(wl::GameObject* Target, wl::Vec3 Dir, float firspeed) override;
  void LookAt子弹旋转飞向目标(wl::Vec2 direction);
  void 触发移动方式();

  // The mode routines (see E_Move移动方式), plus a sway that no mode selects.
  wl::Routine Move反曲线移动移动(wl::Vec3 D);
  wl::Routine Move绚丽烟花移动(float 螺旋速度);
  wl::Routine Move螺旋移动移动(wl::Ref<wl::GameObject> target);
  wl::Routine Move浪形移动移动();
  wl::Routine Move到目标正上方移动(wl::Ref<wl::GameObject> target);
  wl::Routine MoveBeizer贝塞尔曲线移动(wl::Vec3 S, wl::Vec3 E);
  wl::Routine Move直接朝向目标位置移动(wl::Vec3 P);
  wl::Routine Move直接朝向方向向量移动(wl::Vec3 D);
  wl::Routine Move抛物线移动(wl::Ref<wl::GameObject> target);
  wl::Routine MoveSlerp球形插值移动(wl::Ref<wl::GameObject> target);
  wl::Routine Move直接朝向_散射方向移动();
  wl::Routine Move来回飞镖移动(wl::Vec3 D);
  wl::Routine Move扩散回收移动();

  // Quadratic curve from start to end whose control point rises |end - start| * heigh above the middle.
  static wl::Vec3 GetParabola获得抛物线点(wl::Vec3 start, wl::Vec3 end, float t, float heigh);

  void OnDisable() override;

 protected:
  // Shared by the wave and fireworks modes: they differ only in the turn amplitude.
  wl::Routine Sway摆动飞向目标(float amplitude);

 private:
  float sway时钟_ = 0;
};
