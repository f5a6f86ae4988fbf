#pragma once
// What the player's attack launches from the pool: a projectile that moves by itself once told
// its target (or none), direction and speed; a homing shot keeps its own speed. Projectiles
// implement it, so the attack cycle launches them without knowing their code.
#include "engine/GameObject.h"
#include "engine/Math.h"

class IShot发射物 {
 public:
  virtual ~IShot发射物() = default;

  virtual void Init初始化导入数据(wl::GameObject* Target, wl::Vec3 Dir, float firspeed) = 0;
};
