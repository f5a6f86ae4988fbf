#pragma once
// Pointer-driven spread gun: aims at the pointer, mirrors itself when the pointer is on its left,
// and fires bulletNum pooled projectiles from its "Firpos" child whenever its cooldown runs out.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class Bullet_Fir子弹发射管理器 : public wl::Component {
 public:
  std::string bullet子弹预制体;  // resource path of the projectile, set on the template
  wl::Transform* Firpos = nullptr;  // own child, found at start
  wl::Vec3 mousePos鼠标位置;
  wl::Vec3 direction方向向量;
  float timer = 0;
  float 冷却时间cd = 0;
  float flipY = 1;
  int bulletNum = 3;
  float bulletAngle = 15;

  void Start() override;
  void Update() override;
  virtual void Shoot();
  virtual void Fire();
  void LookAtmousePos朝向鼠标点击位置();
};
