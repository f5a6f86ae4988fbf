#pragma once
// Contact carrier: hurts the enemies that enter its trigger, once per flight (单次碰撞) or on
// every entry (多次碰撞 or Null). It never stops or removes its projectile.
#include "data/Enums.h"
#include "engine/Component.h"

class BulletDamge : public wl::Component {
 public:
  ::E_弹道伤害持续类型 E_弹道伤害持续类型 = ::E_弹道伤害持续类型::单次碰撞;
  bool is关闭碰撞 = false;  // a single-contact carrier has hit
  float Add技能伤害加成 = 0;

  void init导入信息(float f) { Add技能伤害加成 = f; }

  void OnEnable() override { is关闭碰撞 = false; }  // a pooled projectile starts each flight armed
  void OnTriggerEnter2D(wl::Collider2D& other) override;
};
