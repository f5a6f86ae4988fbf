/*
 * Supplies the single-frame steps and the longer routines that the projectile components share.
 * The routines move the transform passed to them and yield once per frame; most run until the
 * object is hidden, and those with a Goal also end when its object is gone. AppendArc and
 * FollowPath work as a pair: one builds the points, the other flies them.
 */
#include "projectiles/BulletMotion.h"

#include <cmath>

#include "engine/Time.h"
#include "projectiles/BaseBullet.h"

namespace BulletMotion {

float PlaneDistance(wl::Vec3 a, wl::Vec3 b) { return wl::Vec2::Distance(a.xy(), b.xy()); }

// The offset is rotated first: at 90 degrees, (1,0,0) moves the object by (0,1,0).
void LocalMove(wl::Transform& t, wl::Vec3 localDelta) { t.Translate(t.rotation().Rotate(localDelta)); }

// Replaces the whole rotation, whereas RotateZ adds to the present one.
void SetAngleZ(wl::Transform& t, float degrees) { t.SetRotation(wl::Quat::AngleZ(degrees)); }

void RotateZ(wl::Transform& t, float degrees) { t.SetRotation(t.rotation() * wl::Quat::AngleZ(degrees)); }

void TurnRightToward(wl::Transform& t, wl::Vec2 direction, float weight) {
  // A zero vector has no angle; atan2 would return 0 and turn the object to the right.
  if (direction.SqrMagnitude() < 1e-12f) return;
  wl::Vec2 right = t.right().xy();
  float from = std::atan2(right.y, right.x);
  // Wrapping to half a turn picks the short way: from 170 to -170 degrees the difference is 20,
  // not -340.
  float delta = std::remainder(std::atan2(direction.y, direction.x) - from, 2 * wl::kPi);
  SetAngleZ(t, (from + delta * wl::Clamp01(weight)) * kRad2Deg);
}

void TurnUpToward(wl::Transform& t, wl::Vec2 direction) {
  if (direction.SqrMagnitude() < 1e-12f) return;
  // Local y already points at 90 degrees when unrotated, hence the subtraction.
  SetAngleZ(t, std::atan2(direction.y, direction.x) * kRad2Deg - 90);
}

// A target to the right, (1,0), gives -90 + 360 = 270, which points local y right.
float SpiralAngle(wl::Vec2 toTarget) { return -std::atan2(toTarget.x, toTarget.y) * kRad2Deg + 360; }

wl::Routine Sway(wl::Transform& t, Goal goal, float amplitude, float speed) {
  while (goal.Exists() && t.gameObject().activeInHierarchy()) {
    // Within 0.1 the object waits but the loop continues, so it sets off again if the goal moves
    // away.
    if (PlaneDistance(goal.Position(), t.position()) > 0.1f) {
      RotateZ(t, std::sin(wl::Time::time()) * amplitude);
      LocalMove(t, {speed * wl::Time::deltaTime(), 0, 0});
    }
    co_await wl::NextFrame{};
  }
}

wl::Routine Spiral(wl::Transform& t, Goal goal, float speed, wl::Vec3& direction) {
  while (goal.Exists() && t.gameObject().activeInHierarchy()) {
    wl::Vec3 V = goal.Position() - t.position();
    direction = V;
    SetAngleZ(t, SpiralAngle(V.xy()));
    // At 65 degrees off the line, about 0.42 of the speed closes the distance and about 0.91 goes
    // sideways.
    RotateZ(t, 65);
    LocalMove(t, {0, speed * wl::Time::deltaTime(), 0});
    co_await wl::NextFrame{};
  }
}

wl::Routine Backward(wl::Transform& t, wl::Vec3 V, float speed) {
  // Both components flip: (1,1) becomes (-1,-1).
  if (V.x > 0) V = -V;
  while (t.gameObject().activeInHierarchy()) {
    LocalMove(t, V * speed * wl::Time::deltaTime());
    co_await wl::NextFrame{};
  }
}

wl::Routine SwayInPlace(wl::Transform& t, float speed, float& clock) {
  while (t.gameObject().activeInHierarchy()) {
    // Two radians per second give a full sway in about 3.1 seconds. The caller owns the clock, so
    // it must outlive the routine.
    clock += 2 * wl::Time::deltaTime();
    LocalMove(t, {std::sin(clock) * speed * wl::Time::deltaTime(), 0, 0});
    co_await wl::NextFrame{};
  }
}

void AppendArc(std::vector<wl::Vec3>& path, wl::Vec3 start, wl::Vec3 end, float heigh) {
  for (int i = 0; i <= 8; ++i) {
    wl::Vec3 p = BaseBullet_基类::GetParabola获得抛物线点(start, end, static_cast<float>(i) * 0.1f, heigh);
    p.z = 0;
    path.push_back(p);
  }
  path.push_back(end);
}

// The path is taken by value because the coroutine outlives the call that started it.
wl::Routine FollowPath(wl::Transform& t, std::vector<wl::Vec3> path, float speed) {
  for (const wl::Vec3 point : path)
    while (wl::Vec3::Distance(t.position(), point) > 0.1f) {
      t.SetPosition(wl::MoveTowards(t.position(), point, speed * wl::Time::deltaTime()));
      co_await wl::NextFrame{};
    }
}

void RotateAround(wl::Transform& t, wl::Vec3 centre, float degrees) {
  const wl::Quat turn = wl::Quat::AngleZ(degrees);
  t.SetPosition(centre + turn.Rotate(t.position() - centre));
  // Multiplying from the left turns about the world axis, matching the change of position.
  t.SetRotation(turn * t.rotation());
}

}  // namespace BulletMotion
