/*
 * Aims, mirrors and fires every frame without needing a button press. Shoot stores the pointer
 * position first, because both the aim and the mirroring read it.
 */
#include "projectiles/Bullet_Fir.h"

#include <cmath>

#include "core/PoolMgr.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "projectiles/BulletMotion.h"

void Bullet_Fir子弹发射管理器::Start() {
  Firpos = transform().Find("Firpos");
  // The original scale is kept so that mirroring sets a sign instead of toggling it each frame.
  flipY = transform().localScale().y;
}

void Bullet_Fir子弹发射管理器::Update() { Shoot(); }

void Bullet_Fir子弹发射管理器::Shoot() {
  mousePos鼠标位置 = wl::Input::mouseWorldPosition();
  direction方向向量 = (mousePos鼠标位置 - transform().position()).Normalized();
  BulletMotion::SetAngleZ(transform(), std::atan2(direction方向向量.y, direction方向向量.x) * BulletMotion::kRad2Deg);
  LookAtmousePos朝向鼠标点击位置();
  if (timer > 0) timer -= wl::Time::deltaTime();
  // The timer starts at 0, so the first update fires; a cooldown of 0 fires every frame.
  if (timer <= 0) {
    timer = 冷却时间cd;
    Fire();
  }
}

void Bullet_Fir子弹发射管理器::Fire() {
  wl::Vec3 at = Firpos ? Firpos->position() : transform().position();
  for (int i = 0; i < bulletNum; ++i)
    PoolMgr::GetInstance().GetObj_Load委托异步加载(bullet子弹预制体, [at](wl::GameObject* bullet) {
      bullet->transform().SetPosition(at);
      bullet->transform().SetRotation({});
    });
}

void Bullet_Fir子弹发射管理器::LookAtmousePos朝向鼠标点击位置() {
  wl::Vec3 s = transform().localScale();
  // Aiming left turns the gun past vertical; flipping y keeps it upright.
  s.y = mousePos鼠标位置.x < transform().position().x ? -flipY : flipY;
  transform().SetLocalScale(s);
}
