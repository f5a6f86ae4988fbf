#pragma once
// Motion steps shared by the projectile components. A local move displaces an object along its
// own axes (rotated, not scaled); a world move sets the position directly.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace BulletMotion {

constexpr float kRad2Deg = 57.29578f;

float PlaneDistance(wl::Vec3 a, wl::Vec3 b);
void LocalMove(wl::Transform& t, wl::Vec3 localDelta);
void SetAngleZ(wl::Transform& t, float degrees);
void RotateZ(wl::Transform& t, float degrees);
// Turns local x toward a direction by a spherical interpolation of weight (clamped to 0..1).
void TurnRightToward(wl::Transform& t, wl::Vec2 direction, float weight);
// Points local y along a direction.
void TurnUpToward(wl::Transform& t, wl::Vec2 direction);
// Rotation that makes local y point at `toTarget`, as the spiral modes set it.
float SpiralAngle(wl::Vec2 toTarget);

// What a motion heads for: a scene object read every frame, or a fixed point.
struct Goal {
  wl::Ref<wl::GameObject> object;
  wl::Vec3 point;
  bool fixed = false;
  static Goal Of(wl::Ref<wl::GameObject> o) { return {o, {}, false}; }
  static Goal At(wl::Vec3 p) { return {nullptr, p, true}; }
  bool Exists() const { return fixed || static_cast<bool>(object); }
  wl::Vec3 Position() const { return fixed ? point : object->transform().position(); }
};

// Turns by sin(game clock) * amplitude degrees and flies along local x while farther than 0.1.
wl::Routine Sway(wl::Transform& t, Goal goal, float amplitude, float speed);
// Faces the goal with local y, turns 65 degrees more and flies along local y: circles inward.
// Each frame's vector to the goal is written to `direction`.
wl::Routine Spiral(wl::Transform& t, Goal goal, float speed, wl::Vec3& direction);
// Flies along V (negated when it points right) in local axes.
wl::Routine Backward(wl::Transform& t, wl::Vec3 V, float speed);
// Sways back and forth along local x with its own clock.
wl::Routine SwayInPlace(wl::Transform& t, float speed, float& clock);

// The hop of a thrown effect: the curve points from start to end at t = 0, 0.1, ... 0.8 (z = 0),
// then the end itself.
void AppendArc(std::vector<wl::Vec3>& path, wl::Vec3 start, wl::Vec3 end, float heigh);
// World-moves through the points in order, speed * frame time per frame, each until within 0.1.
wl::Routine FollowPath(wl::Transform& t, std::vector<wl::Vec3> path, float speed);
// Rotates position and orientation about the z axis through centre.
void RotateAround(wl::Transform& t, wl::Vec3 centre, float degrees);

}  // namespace BulletMotion
