/*
 * Most of these orbiters keep an offset from their centre and repeat one cycle: put themselves
 * back on the radius along that offset, turn a little, store the new offset. Working from the
 * centre's current position lets them follow a moving target. The spinner only turns in place, and
 * the phoenix moves step by step from where it is, without a stored offset.
 */
#include "projectiles/FXOrbiters.h"

#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "projectiles/BulletMotion.h"

void FB预制体::Init(wl::Vec3 position, wl::GameObject* t, float f) {
  transform().SetPosition(position);
  target = t;
  rotatedis初始半径 = f;
  // Without a target the object is placed but gets no offset, and the frame update of the derived
  // class skips it.
  if (!target) return;
  offset = position - target->transform().position();
  环绕一步(f, rotateSpeed * wl::Time::deltaTime());
}

void FB预制体::环绕一步(float radius, float degrees) {
  const wl::Vec3 centre = target->transform().position();
  // Only the direction of the offset is used, so the radius cannot drift over many steps. Callers
  // must have checked the target.
  transform().SetPosition(centre + offset.Normalized() * radius);
  BulletMotion::RotateAround(transform(), centre, degrees);
  offset = transform().position() - centre;
}

void FX武器旋转::Update() {
  if (target) 环绕一步(rotatedis初始半径, rotateSpeed * wl::Time::deltaTime());
}

void FX护盾::Start() {
  wl::Transform* parent = transform().parent();
  if (!parent) return;
  target_ = &parent->gameObject();
  offset_ = transform().position() - parent->position();
  // The radius is fixed by where the shield stands under its parent at the start; without a parent
  // it never moves.
  radius_ = offset_.Magnitude();
}

void FX护盾::Update() {
  if (!target_) return;
  const wl::Vec3 centre = target_->transform().position();
  transform().SetRotation({});
  transform().SetPosition(centre + offset_.Normalized() * radius_);
  // About the vertical axis: in the top-down plane the offset's x swings while y stays.
  const float a = rotationSpeed * wl::Time::deltaTime() * wl::kDeg2Rad;
  const wl::Vec3 o = transform().position() - centre;
  // A turn in x and z: an offset of (1, 0, 0) turned by 90 degrees becomes (0, 0, -1), and y is
  // untouched.
  transform().SetPosition(centre + wl::Vec3(o.x * std::cos(a) + o.z * std::sin(a), o.y, -o.x * std::sin(a) + o.z * std::cos(a)));
  offset_ = transform().position() - centre;
}

void 围绕旋转::Setposition(wl::Vec3 position) {
  if (!target_) return;
  dis距离 = wl::Vec3::Distance(position, target_->transform().position());
  offset_ = position - target_->transform().position();
  // Only records the orbit; Update does the moving. The target is taken in OnEnable, so a call
  // before that is ignored.
  started_ = true;
}

void 围绕旋转::Update() {
  if (!started_ || !target_) return;
  const wl::Vec3 centre = target_->transform().position();
  transform().SetPosition(centre + offset_.Normalized() * dis距离);
  BulletMotion::RotateAround(transform(), centre, Speed * wl::Time::deltaTime());
  offset_ = transform().position() - centre;
  // Keeps the orbit flat by dropping any depth difference from the next offset.
  offset_.z = 0;
}

// The default speed of 5 gives -900 degrees per second.
void 自转控制器::Update() { BulletMotion::RotateZ(transform(), wl::Time::deltaTime() * -180 * speed); }

void FX凤凰螺旋旋转::OnEnable() {
  timer_ = 0;
  transform().SetLocalScale({0.1f, 0.1f, 0.1f});
  // Hidden until the growth branch of FixedUpdate shows it again.
  if (auto* sprite = gameObject().GetComponentInChildren<wl::SpriteRenderer>()) sprite->SetEnabled(false);
  if (target_) transform().SetPosition(target_->transform().position());
}

void FX凤凰螺旋旋转::FixedUpdate() {
  const float dt = wl::Time::deltaTime();
  if (is是否开启逐渐变大 && timer_ <= 缩放差值) {
    if (auto* sprite = gameObject().GetComponentInChildren<wl::SpriteRenderer>(true)) sprite->SetEnabled(true);
    // Scales linearly from 0.1 to 1: halfway, at 2.84 of 5.68 s, the size is 0.55.
    const float s = 0.1f + (1 - 0.1f) * wl::Clamp01(timer_ / 缩放差值);
    transform().SetLocalScale({s, s, s});
    timer_ += dt;
  }
  if (is开启围绕螺旋旋转 && target_) {
    // It starts on the player's position, where turning alone would not move it; this sideways
    // step opens the spiral.
    BulletMotion::LocalMove(transform(), {x围绕x轴旋转速度 * dt, 0, 0});
    BulletMotion::RotateAround(transform(), target_->transform().position(), speed * dt);
  }
}
