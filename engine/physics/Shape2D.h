#pragma once
// World-space collision shapes and the geometry tests between them.
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace wl {

struct Aabb {
  Vec2 min, max;
  // All four compared at once, no branches to guess.
  bool Overlaps(const Aabb& o) const { return (min.x <= o.max.x) & (o.min.x <= max.x) & (min.y <= o.max.y) & (o.min.y <= max.y); }
};

// A circle, or a closed polygon (convex or not) with its points in order.
struct Shape2D {
  bool circle = false;
  Vec2 center;
  float radius = 0;
  std::vector<Vec2> points;

  Aabb Bounds() const { return circle ? Aabb{center - Vec2{radius, radius}, center + Vec2{radius, radius}} : OutlineBounds(); }
  bool Contains(Vec2 p) const;

 private:
  Aabb OutlineBounds() const;
};

bool Overlap(const Shape2D& a, const Shape2D& b);
// Smallest push that takes `moving` out of `solid` (convex polygons and circles); none when apart.
std::optional<Vec2> Separation(const Shape2D& moving, const Shape2D& solid);
// Distance along a unit direction to the first contact (0 when the origin is inside).
std::optional<float> RayDistance(const Shape2D& s, Vec2 origin, Vec2 dir, float maxDistance, Vec2* normal);

}  // namespace wl
