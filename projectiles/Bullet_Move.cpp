/*
 * Flies a projectile in three stages: a short forward run, a climb to a point above the target and
 * a dive onto it. SetTarget starts the chain and each stage starts the next. The flag is抵达目标的
 * marks the end of the climb and is also used by the interpolated turn. The remaining routines are
 * separate motions, mostly thin calls into BulletMotion.
 */
#include "projectiles/Bullet_Move.h"

#include "core/PoolMgr.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "projectiles/BulletMotion.h"

void Bullet_Move子弹移动管理器::SetTarget(wl::Vec3 direction方向向量) {
  // Cleared before the start, because the climb loop does not run while the flag is set.
  is抵达目标的 = false;
  StartCoroutine(Move向量方向移动(direction方向向量, 0.3f));
}

void Bullet_Move子弹移动管理器::OnTriggerEnter2D(wl::Collider2D& other) {
  // Contact only returns the projectile to the pool; no damage is dealt here.
  if (other.gameObject().CompareTag(敌人标签Tag)) PoolMgr::GetInstance().PushObject(&gameObject());
}

void Bullet_Move子弹移动管理器::OnDisable() { StopAllCoroutines(); }

void Bullet_Move子弹移动管理器::Set随机自身转动角度转动角度(float angle) {
  // Half the calls turn by -1 degree and the others by angle, so 10 gives a mean drift of 4.5
  // degrees per call.
  BulletMotion::RotateZ(transform(), wl::Random::Value() < 0.5f ? -1.0f : angle);
}

wl::Routine Bullet_Move子弹移动管理器::Move向量方向移动(wl::Vec3 /*D*/, float time初步飞行时间) {
  float elapsed = 0;
  for (;;) {
    elapsed += wl::Time::deltaTime();
    if (elapsed > time初步飞行时间) break;
    // The run follows local x, so the heading comes from the rotation the projectile already has.
    BulletMotion::LocalMove(transform(), {moveSpeed * wl::Time::deltaTime(), 0, 0});
    co_await wl::NextFrame{};
  }
  // Without a target the flight ends where the forward run stopped.
  if (targetPos) co_await Move到目标正上方(targetPos);
}

wl::Routine Bullet_Move子弹移动管理器::Move到目标正上方(wl::Ref<wl::GameObject> target) {
  if (!target) co_return;
  wl::Vec3 tp = target->transform().position();
  wl::Vec3 G{tp.x, tp.y + 5, 0};
  while (!is抵达目标的 && gameObject().activeInHierarchy()) {
    wl::Vec3 to = G - transform().position();
    float distance = to.xy().Magnitude();
    direction = to.Normalized();
    BulletMotion::TurnRightToward(transform(), direction.xy(), distance > 0 ? 0.5f / distance : 1);
    // Each frame combines a step straight to G with a step along local x. The first pulls the
    // projectile in even while its heading is still off.
    transform().SetPosition(wl::MoveTowards(transform().position(), G, wl::Time::deltaTime() * moveSpeed));
    BulletMotion::LocalMove(transform(), {moveSpeed * wl::Time::deltaTime(), 0, 0});
    // The twist comes after both steps, so it affects the next frame, where the turn toward G
    // partly corrects it.
    Set随机自身转动角度转动角度(10);
    if (BulletMotion::PlaneDistance(G, transform().position()) < 0.1f) {
      is抵达目标的 = true;
      // Started as a coroutine of its own, so the climb can finish at once. If the loop ends
      // because the object was hidden, the flag is still false and no dive starts.
      StartCoroutine(Move_target直接移动目标位置(target));
      co_return;
    }
    co_await wl::NextFrame{};
  }
  // Already over the target when started: go straight for it.
  if (is抵达目标的) StartCoroutine(Move_target直接移动目标位置(target));
}

wl::Routine Bullet_Move子弹移动管理器::Move_target直接移动目标位置(wl::Ref<wl::GameObject> target) {
  // The target is tested and read every frame, so the dive follows it and ends if it disappears.
  // The speed is half of moveSpeed.
  while (target && wl::Vec3::Distance(transform().position(), target->transform().position()) > 0.1f) {
    wl::Vec3 to = target->transform().position() - transform().position();
    BulletMotion::TurnUpToward(transform(), to.xy());
    transform().SetPosition(
        wl::MoveTowards(transform().position(), target->transform().position(), wl::Time::deltaTime() * moveSpeed * 0.5f));
    co_await wl::NextFrame{};
  }
}

// Like the dive, but toward a fixed point and at full moveSpeed. MoveBeizer uses it for each
// sample of its curve.
wl::Routine Bullet_Move子弹移动管理器::Step局部Y轴朝向移动(wl::Vec3 point) {
  co_await wl::NextFrame{};
  while (wl::Vec3::Distance(transform().position(), point) > 0.1f) {
    BulletMotion::TurnUpToward(transform(), (point - transform().position()).xy());
    transform().SetPosition(wl::MoveTowards(transform().position(), point, wl::Time::deltaTime() * moveSpeed));
    co_await wl::NextFrame{};
  }
}

wl::Routine Bullet_Move子弹移动管理器::MoveBeizer(wl::Vec3 S, wl::Vec3 E) {
  wl::Vec3 M{(S - E).x, static_cast<float>(wl::Random::Range(-5, 5)), 0};
  float t = 0;
  do {
    co_await Step局部Y轴朝向移动(wl::Vec3::Lerp(wl::Vec3::Lerp(S, M, t), wl::Vec3::Lerp(M, E, t), t));
    t += wl::Time::deltaTime();
  } while (t <= 1);
  // The curve ends near the fixed E; this last leg homes on the target's current position and ends
  // at once if there is none.
  co_await Move_target直接移动目标位置(targetPos);
}

wl::Routine Bullet_Move子弹移动管理器::MoveSlerp球形插值移动(wl::Vec3 P) {
  while (gameObject().activeInHierarchy()) {
    if (!is抵达目标的) {
      wl::Vec3 to = P - transform().position();
      float distance = to.xy().Magnitude();
      direction = to.Normalized();
      BulletMotion::TurnRightToward(transform(), direction.xy(), distance > 0 ? 0.5f / distance : 1);
      // Once within 0.5 the steering stops for good and the projectile flies straight on. The flag
      // must be false at the start for any steering to happen.
      if (distance < 0.5f) is抵达目标的 = true;
    }
    BulletMotion::LocalMove(transform(), {moveSpeed * wl::Time::deltaTime(), 0, 0});
    co_await wl::NextFrame{};
  }
}

wl::Routine Bullet_Move子弹移动管理器::Move螺旋移动(wl::Vec3 P) {
  co_await BulletMotion::Spiral(transform(), BulletMotion::Goal::At(P), moveSpeed, direction);
}

wl::Routine Bullet_Move子弹移动管理器::Move反曲线移动(wl::Vec3 P) {
  // The vector points away from P and is taken once. From (0,0), P at (3,0) gives (-1,0), and P at
  // (-3,0) gives (1,0), which Backward negates; both fly along negative local x.
  co_await BulletMotion::Backward(transform(), (transform().position() - P).Normalized(), moveSpeed);
}

wl::Routine Bullet_Move子弹移动管理器::Move扩散回收移动(wl::Vec3 /*P*/) {
  // The timer field holds the phase, so a later start continues the same sway.
  co_await BulletMotion::SwayInPlace(transform(), moveSpeed, timer);
}

wl::Routine Bullet_Move子弹移动管理器::Move绚丽烟花(wl::Vec3 P, float 螺旋速度) {
  // A fixed goal cannot disappear, so this runs until the object is hidden, waiting whenever it is
  // within 0.1 of P.
  co_await BulletMotion::Sway(transform(), BulletMotion::Goal::At(P), 螺旋速度, moveSpeed);
}

wl::Routine Bullet_Move子弹移动管理器::Move飞龙波浪形移动(wl::Vec3 P) {
  // Same motion as the fireworks, with a turn of at most 5 degrees per frame.
  co_await BulletMotion::Sway(transform(), BulletMotion::Goal::At(P), 5, moveSpeed);
}
