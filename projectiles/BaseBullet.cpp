/*
 * Launches a projectile and moves it with one coroutine chosen by E_Move. Init stores speed,
 * target and direction, then starts the routine, which reads those fields as it runs. Some modes
 * aim at a position captured at launch, while others read the target again every frame.
 * Move直接朝向目标位置移动 is both a mode and the step from which the curve, parabola and overhead modes are
 * built. Most of the steering arithmetic sits in BulletMotion.
 */
#include "projectiles/BaseBullet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/PlayerManger.h"
#include "core/PoolMgr.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "projectiles/BulletMotion.h"

using Mode = BaseBullet_基类::E_Move移动方式;

// The fields are filled before the launch because the routines take them as arguments or read them
// later. Init does not stop a running routine; OnDisable does that between uses.
void BaseBullet_基类::Init初始化导入数据(wl::GameObject* Target, wl::Vec3 Dir, float firspeed) {
  moveSpeed = firspeed;
  targetPos = Target;
  direction目标方向 = Dir;
  LookAt子弹旋转飞向目标(Dir.xy());
  触发移动方式();
}

void BaseBullet_基类::LookAt子弹旋转飞向目标(wl::Vec2 direction) {
  if (!is是否Y轴朝向目标向量) return;
  BulletMotion::SetAngleZ(transform(), std::atan2(direction.y, direction.x) * BulletMotion::kRad2Deg);
}

void BaseBullet_基类::触发移动方式() {
  // Target-based modes read the target's position when they start.
  auto targetPosition = [this] { return targetPos ? targetPos->transform().position() : transform().position(); };
  switch (E_Move) {
    case Mode::Move反曲线移动移动: StartCoroutine(Move反曲线移动移动(direction目标方向)); break;
    case Mode::Move绚丽烟花移动: StartCoroutine(Move绚丽烟花移动(30)); break;
    case Mode::Move螺旋移动移动: StartCoroutine(Move螺旋移动移动(targetPos)); break;
    case Mode::Move浪形移动移动: StartCoroutine(Move浪形移动移动()); break;
    case Mode::Move到目标正上方移动: StartCoroutine(Move到目标正上方移动(targetPos)); break;
    case Mode::MoveBeizer贝塞尔曲线移动:
      StartCoroutine(MoveBeizer贝塞尔曲线移动(transform().position(), targetPosition()));
      break;
    case Mode::Move直接朝向目标位置移动: StartCoroutine(Move直接朝向目标位置移动(targetPosition())); break;
    case Mode::Move直接朝向方向向量移动: StartCoroutine(Move直接朝向方向向量移动(direction目标方向)); break;
    case Mode::Move抛物线移动: StartCoroutine(Move抛物线移动(targetPos)); break;
    case Mode::MoveSlerp球形插值移动: StartCoroutine(MoveSlerp球形插值移动(targetPos)); break;
    case Mode::Move直接朝向_散射方向移动: StartCoroutine(Move直接朝向_散射方向移动()); break;
    case Mode::Move来回飞镖移动: StartCoroutine(Move来回飞镖移动(direction目标方向)); break;
    default: break;
  }
}

// The curve rises to half the control point's lift. From (0,0) to (4,0) with heigh 0.5 the control
// is (2,2), and t = 0.5 gives (2,1).
wl::Vec3 BaseBullet_基类::GetParabola获得抛物线点(wl::Vec3 start, wl::Vec3 end, float t, float heigh) {
  wl::Vec3 control = (start + end) * 0.5f + wl::Vec3(0, 1, 0) * (end - start).Magnitude() * heigh;
  float u = 1 - t;
  return start * (u * u) + control * (2 * u * t) + end * (t * t);
}

// Ends the flight when the object is hidden, which also covers routines such as the straight step
// that do not test activeInHierarchy themselves.
void BaseBullet_基类::OnDisable() { StopAllCoroutines(); }

// P is a fixed point, so a target that moves later is not followed. The distance includes z, and
// MoveTowards cannot overshoot. The opening wait means that each use as a step costs at least one
// frame.
wl::Routine BaseBullet_基类::Move直接朝向目标位置移动(wl::Vec3 P) {
  co_await wl::NextFrame{};
  while (wl::Vec3::Distance(transform().position(), P) > 0.1f) {
    LookAt子弹旋转飞向目标((P - transform().position()).xy());
    transform().SetPosition(wl::MoveTowards(transform().position(), P, wl::Time::deltaTime() * moveSpeed));
    co_await wl::NextFrame{};
  }
}

wl::Routine BaseBullet_基类::Move直接朝向方向向量移动(wl::Vec3 D) {
  LookAt子弹旋转飞向目标(D.xy());
  co_await wl::NextFrame{};
  // Starts at twice moveSpeed, so 5 gives 10, and gains a little every frame. D is not normalised
  // here, so its length scales the speed too.
  float speed = moveSpeed * 2;
  while (gameObject().activeInHierarchy()) {
    speed += wl::Time::fixedDeltaTime() * 5;
    transform().Translate(D * speed * wl::Time::deltaTime());
    co_await wl::NextFrame{};
  }
}

wl::Routine BaseBullet_基类::Move直接朝向_散射方向移动() {
  co_await wl::NextFrame{};
  float speed = moveSpeed * 2;
  while (gameObject().activeInHierarchy()) {
    speed += wl::Time::fixedDeltaTime() * 5;
    // Same acceleration as the vector mode, but along local x: the rotation given to the
    // projectile decides where it goes.
    BulletMotion::LocalMove(transform(), {speed * wl::Time::deltaTime(), 0, 0});
    co_await wl::NextFrame{};
  }
}

wl::Routine BaseBullet_基类::Move反曲线移动移动(wl::Vec3 D) {
  co_await BulletMotion::Backward(transform(), D, moveSpeed);
}

// Flies out for one second, slowing from 6 to 5, then returns at 6 + clock, so the return starts
// near 7 and keeps accelerating. moveSpeed plays no part.
wl::Routine BaseBullet_基类::Move来回飞镖移动(wl::Vec3 D) {
  constexpr float kBaseSpeed = 6;
  float clock = 0;
  while (gameObject().activeInHierarchy()) {
    float dt = wl::Time::deltaTime();
    clock += dt;
    if (clock <= 1) {
      BulletMotion::LocalMove(transform(), D * (kBaseSpeed - clock) * dt);
    } else {
      PlayerManger* player = PlayerManger::GetInstance();
      // Without a firing point there is nothing to come back to.
      if (!player || !player->Firpos) {
        PoolMgr::GetInstance().PushObject(&gameObject());
        co_return;
      }
      // Read every frame, so the projectile returns to where the firing point is now. Within 0.5
      // of it the projectile goes back to the pool.
      wl::Vec3 firpos = player->Firpos->transform().position();
      wl::Vec3 away = (transform().position() - firpos).Normalized();
      BulletMotion::LocalMove(transform(), -away * (kBaseSpeed + clock) * dt);
      if (BulletMotion::PlaneDistance(transform().position(), firpos) < 0.5f) {
        PoolMgr::GetInstance().PushObject(&gameObject());
        co_return;
      }
    }
    co_await wl::NextFrame{};
  }
}

wl::Routine BaseBullet_基类::Sway摆动飞向目标(float amplitude) {
  co_await BulletMotion::Sway(transform(), BulletMotion::Goal::Of(targetPos), amplitude, moveSpeed);
}

wl::Routine BaseBullet_基类::Move浪形移动移动() { co_await Sway摆动飞向目标(5); }

wl::Routine BaseBullet_基类::Move绚丽烟花移动(float 螺旋速度) { co_await Sway摆动飞向目标(螺旋速度); }

wl::Routine BaseBullet_基类::Move螺旋移动移动(wl::Ref<wl::GameObject> target) {
  // The direction field is passed by reference, and the spiral keeps writing the current vector to
  // the target into it.
  co_await BulletMotion::Spiral(transform(), BulletMotion::Goal::Of(target), moveSpeed, direction目标方向);
}

wl::Routine BaseBullet_基类::MoveSlerp球形插值移动(wl::Ref<wl::GameObject> target) {
  while (gameObject().activeInHierarchy()) {
    if (target) {
      wl::Vec3 to = target->transform().position() - transform().position();
      float distance = to.xy().Magnitude();
      // The weight is the share of the remaining angle turned this frame: 0.1 at distance 5, and
      // the full turn at 0.5 or nearer. The test on distance avoids dividing by zero.
      BulletMotion::TurnRightToward(transform(), to.xy().Normalized(), distance > 0 ? 0.5f / distance : 1);
      // The flight does not stop on reaching the target. While the target is missing the
      // projectile waits in place.
      BulletMotion::LocalMove(transform(), {moveSpeed * wl::Time::deltaTime(), 0, 0});
    }
    co_await wl::NextFrame{};
  }
}

wl::Routine BaseBullet_基类::Move到目标正上方移动(wl::Ref<wl::GameObject> target) {
  if (!target) co_return;
  wl::Vec3 tp = target->transform().position();
  // The waypoint is fixed at launch, 5 above the target: a target at (2,1) gives (2,6).
  wl::Vec3 G{tp.x, tp.y + 5, 0};
  while (gameObject().activeInHierarchy()) {
    wl::Vec3 to = G - transform().position();
    float distance = to.xy().Magnitude();
    BulletMotion::TurnRightToward(transform(), to.xy().Normalized(), distance > 0 ? 0.5f / distance : 1);
    BulletMotion::LocalMove(transform(), {moveSpeed * wl::Time::deltaTime(), 0, 0});
    if (BulletMotion::PlaneDistance(G, transform().position()) < 0.1f) {
      // The target may have moved or vanished during the climb, so it is tested and read again for
      // the dive. That position is then fixed.
      if (target) co_await Move直接朝向目标位置移动(target->transform().position());
      co_return;
    }
    co_await wl::NextFrame{};
  }
}

wl::Routine BaseBullet_基类::MoveBeizer贝塞尔曲线移动(wl::Vec3 S, wl::Vec3 E) {
  wl::Vec3 M{(S - E).x, static_cast<float>(wl::Random::Range(-5, 5)), 0};
  float t = 0;
  do {
    // Nested interpolation gives the quadratic Bezier point for control M: S at t = 0, and nearer
    // to E as t grows.
    wl::Vec3 point = wl::Vec3::Lerp(wl::Vec3::Lerp(S, M, t), wl::Vec3::Lerp(M, E, t), t);
    co_await Move直接朝向目标位置移动(point);
    // t advances only after the point has been reached, so the flight time depends on moveSpeed as
    // well as on the frame time.
    t += wl::Time::deltaTime();
  } while (t <= 1);
}

wl::Routine BaseBullet_基类::Move抛物线移动(wl::Ref<wl::GameObject> target) {
  if (!target) co_return;
  wl::Vec3 start = transform().position();
  wl::Vec3 end = target->transform().position();
  // The arc factor follows the distance within limits: 2 apart gives 0.3, 0.5 apart is raised to
  // 0.1, and 10 apart is cut to 0.5.
  float h = std::clamp(BulletMotion::PlaneDistance(start, end) * 0.15f, 0.1f, 0.5f);
  std::vector<wl::Vec3> points;
  // Samples t = 0 to 0.8; the exact end is appended after them, so the last leg is straight and
  // finishes at the target's launch-time position.
  for (int i = 0; i <= 8; ++i) {
    wl::Vec3 p = GetParabola获得抛物线点(start, end, i * 0.1f, h);
    points.push_back({p.x, p.y, 0});
  }
  points.push_back(end);
  co_await wl::NextFrame{};
  for (wl::Vec3 p : points) co_await Move直接朝向目标位置移动(p);
}

wl::Routine BaseBullet_基类::Move扩散回收移动() {
  // The clock is a member, so a restarted sway continues from its previous phase.
  co_await BulletMotion::SwayInPlace(transform(), moveSpeed, sway时钟_);
}
