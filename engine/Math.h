/*
 * Value types for positions, rotations and the maps between coordinate spaces. Angles are passed
 * in degrees, and the constants convert them to and from the radians of the trigonometry. A Quat
 * holds a rotation, Affine::TRS combines it with position and scale, and multiplying two maps
 * chains them, the right one applied first. Inverse leads back the other way.
 */
#pragma once
// Small vector math for a 2D game that keeps a z coordinate for sorting.
#include <algorithm>
#include <cmath>

namespace wl {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Exact comparison with no tolerance, so values reached by different arithmetic may compare
  // unequal.
  constexpr bool operator==(const Vec2&) const = default;
  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vec2 Normalized() const {
    float m = Magnitude();
    // A vector too short to have a reliable direction gives zero, so callers can't count on length
    // 1.
    return m > 1e-5f ? *this / m : Vec2{};
  }
  static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  // Positive when b lies counter-clockwise of a with y up: (1, 0) and (0, 1) give 1.
  static float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }
  // t is clamped, so 1.5 gives the same as 1 and nothing overshoots.
  static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // z becomes 0, so assigning a Vec2 to a Vec3 position loses its sorting depth.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: 2D points widen freely, as in most engines
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vec3 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? *this / m : Vec3{};
  }
  // z counts too: (0, 0, 0) to (3, 4, 12) is 13, though only 5 in the plane.
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
  static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// Rotation as a unit quaternion; Euler angles in degrees, applied z, then x, then y.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  static Quat Euler(Vec3 degrees);
  static Quat AngleZ(float degrees) { return Euler({0, 0, degrees}); }
  Vec3 EulerAngles() const;
  Quat operator*(const Quat& o) const;
  Vec3 Rotate(Vec3 v) const;
  // The conjugate, which is the inverse only at unit length.
  Quat Inverse() const { return {-x, -y, -z, w}; }
};

// Affine map: 3x3 linear part (rotation and scale) plus translation.
struct Affine {
  // Indexed by row, then column; the default is the identity.
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 t;
  static Affine TRS(Vec3 pos, const Quat& rot, Vec3 scale);
  Affine operator*(const Affine& o) const;
  Vec3 Point(Vec3 p) const;
  // Leaves out the translation, as directions and offsets need.
  Vec3 Vector(Vec3 v) const;
  Affine Inverse() const;
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float MoveTowards(float cur, float target, float maxDelta) {
  // Lands exactly on the target instead of stepping past it: from 0 to 1 by 0.4 goes 0.4, 0.8, 1.
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + (target > cur ? maxDelta : -maxDelta);
}
inline Vec3 MoveTowards(Vec3 cur, Vec3 target, float maxDelta) {
  Vec3 d = target - cur;
  float dist = d.Magnitude();
  // The second test prevents a division by zero distance when maxDelta is negative.
  if (dist <= maxDelta || dist < 1e-9f) return target;
  return cur + d / dist * maxDelta;
}

}  // namespace wl
