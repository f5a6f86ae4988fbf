/*
 * Supplies the small vector and scalar helpers that the shapes, paints and noise compute with, all
 * as pure functions on values. Picture rows run top to bottom, so y grows downward and positive
 * angles turn clockwise on screen.
 */
#pragma once

#include <cmath>

namespace assetgen {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }

constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// The sign tells on which side of a the vector b lies; parallel vectors give zero.
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }
inline Vec2 normalize(Vec2 a) {
    const float len = length(a);
    // A zero vector yields the x direction, so callers get a unit length without dividing by zero.
    return len > 0.0f ? a / len : Vec2{1.0f, 0.0f};
}
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
// Same as rotate by a quarter turn: (1, 0) becomes (0, 1).
constexpr Vec2 perp(Vec2 a) { return {-a.y, a.x}; }
inline Vec2 rotate(Vec2 a, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}
inline Vec2 polar(float radians, float radius) {
    return {std::cos(radians) * radius, std::sin(radians) * radius};
}

constexpr float kPi = 3.14159265358979f;
constexpr float kTau = 2.0f * kPi;

inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline float smoothstep(float e0, float e1, float v) {
    // The edges must differ. For edges 0 and 4, v = 1 gives t = 0.25 and a result of about 0.156.
    const float t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}
// t is not clamped, so values outside 0 to 1 extrapolate.
constexpr float mix(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace assetgen
