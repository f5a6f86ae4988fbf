#pragma once
// 2D vector for the crowd simulator. The simulator carries its own so it builds and tests
// without the engine; the scene components convert at the boundary.
#include <cmath>

namespace RVO {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

constexpr float sqr(float v) { return v * v; }
constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
// z of the 3D cross product: positive when b turns counter-clockwise from a.
constexpr float det(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
constexpr float absSq(Vector2 v) { return dot(v, v); }
inline float abs(Vector2 v) { return std::sqrt(absSq(v)); }
inline Vector2 normalize(Vector2 v) { return v / abs(v); }

// Positive when c lies left of the directed line a -> b.
constexpr float leftOf(Vector2 a, Vector2 b, Vector2 c) { return det(a - c, b - a); }

// Squared distance from c to the segment a-b.
constexpr float distSqPointLineSegment(Vector2 a, Vector2 b, Vector2 c) {
  const float r = dot(c - a, b - a) / absSq(b - a);
  if (r < 0.0f) return absSq(c - a);
  if (r > 1.0f) return absSq(c - b);
  return absSq(c - (a + r * (b - a)));
}

}  // namespace RVO
