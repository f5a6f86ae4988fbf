#pragma once
// Projectile kinds whose initialisation fixes the motion mode before the base launch, and the
// kinds that keep the mode set on their template. Spawners find them by type.
#include "projectiles/BaseBullet.h"

template <BaseBullet_基类::E_Move移动方式 Mode>
class FixedModeBullet : public BaseBullet_基类 {
 public:
  void Init初始化导入数据(wl::GameObject* Target, wl::Vec3 Dir, float firspeed) override {
    E_Move = Mode;
    BaseBullet_基类::Init初始化导入数据(Target, Dir, firspeed);
  }
};

// Fan projectiles of the attack cycle and of the fan skills: each flies along its own facing.
class BulletFir暗器飞刀 : public FixedModeBullet<BaseBullet_基类::E_Move移动方式::Move直接朝向_散射方向移动> {};
class BulletFir火球 : public FixedModeBullet<BaseBullet_基类::E_Move移动方式::Move直接朝向_散射方向移动> {};
class BulletFir飓风特效 : public FixedModeBullet<BaseBullet_基类::E_Move移动方式::Move直接朝向_散射方向移动> {};
// Whirlwind of the skill 飓风: straight to where the target stood.
class FX飓风1001 : public FixedModeBullet<BaseBullet_基类::E_Move移动方式::Move直接朝向目标位置移动> {};
// Boomerang of the skill 来回飞镖.
class FX飞来骨飞刀 : public FixedModeBullet<BaseBullet_基类::E_Move移动方式::Move来回飞镖移动> {};

// These keep the mode of their template.
class Bullet急速弓箭 : public BaseBullet_基类 {};
class Bt1001Fir剑气 : public BaseBullet_基类 {};
