/*
 * Tests world-space circles and polygons against points, rays and each other. A circle is solved
 * from its center and radius; a polygon is walked edge by edge, with the last point joined back to
 * the first. The file-local helpers measure edges and project shapes, the public functions build
 * on them, and Contains settles the cases where no edge is met because one thing lies inside the
 * other. Nothing is kept between calls.
 */
#include "engine/physics/Shape2D.h"

#include <limits>

namespace wl {
namespace {
Vec2 ClosestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len2 = ab.SqrMagnitude();
  // A segment whose ends coincide has no length to divide by, so t stays 0 and the result is a.
  float t = len2 > 0 ? std::clamp(Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return a + ab * t;
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  auto orient = [](Vec2 p, Vec2 q, Vec2 r) { return Vec2::Cross(q - p, r - p); };
  float d1 = orient(c, d, a), d2 = orient(c, d, b), d3 = orient(a, b, c), d4 = orient(a, b, d);
  // Here each segment's ends lie strictly on opposite sides of the other. A zero orientation means
  // an end is in line with the other segment, and the range checks below make touching count as
  // crossing.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  auto onSeg = [](Vec2 p, Vec2 q, Vec2 r) {
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y && r.y <= std::max(p.y, q.y);
  };
  return (d1 == 0 && onSeg(c, d, a)) || (d2 == 0 && onSeg(c, d, b)) || (d3 == 0 && onSeg(a, b, c)) || (d4 == 0 && onSeg(a, b, d));
}

// Measures to the outline, so a point deep inside also gets a positive distance and callers need
// Contains to tell the two apart. With no points it returns the largest float and leaves closest
// unwritten.
float DistanceToEdges(const std::vector<Vec2>& pts, Vec2 p, Vec2* closest) {
  float best = std::numeric_limits<float>::max();
  for (size_t i = 0, n = pts.size(); i < n; ++i) {
    Vec2 q = ClosestOnSegment(p, pts[i], pts[(i + 1) % n]);
    float d = (p - q).Magnitude();
    if (d < best) {
      best = d;
      if (closest) *closest = q;
    }
  }
  return best;
}

// Projections of a shape on an axis, for the separating-axis test.
void Project(const Shape2D& s, Vec2 axis, float& lo, float& hi) {
  if (s.circle) {
    float c = Vec2::Dot(s.center, axis);
    lo = c - s.radius;
    hi = c + s.radius;
    return;
  }
  lo = std::numeric_limits<float>::max();
  hi = -lo;
  for (Vec2 p : s.points) {
    float d = Vec2::Dot(p, axis);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
}
}  // namespace

Aabb Shape2D::OutlineBounds() const {
  // Starts inside out so that the first point sets both corners; with no points the box stays
  // inverted.
  Aabb b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
         {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  for (Vec2 p : points) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

bool Shape2D::Contains(Vec2 p) const {
  if (circle) return (p - center).SqrMagnitude() <= radius * radius;
  bool inside = false;
  for (size_t i = 0, n = points.size(), j = n - 1; i < n; j = i++) {
    Vec2 a = points[i], b = points[j];
    // Counts the edges crossed going toward +x from p; an odd count means inside. Comparing > on
    // both ends counts a vertex shared by two edges consistently and skips horizontal edges, which
    // would divide by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool Overlap(const Shape2D& a, const Shape2D& b) {
  if (a.circle && b.circle) {
    float r = a.radius + b.radius;
    return (a.center - b.center).SqrMagnitude() <= r * r;
  }
  if (a.circle || b.circle) {
    const Shape2D& c = a.circle ? a : b;
    const Shape2D& p = a.circle ? b : a;
    return p.Contains(c.center) || DistanceToEdges(p.points, c.center, nullptr) <= c.radius;
  }
  for (size_t i = 0, n = a.points.size(); i < n; ++i)
    for (size_t j = 0, m = b.points.size(); j < m; ++j)
      if (SegmentsCross(a.points[i], a.points[(i + 1) % n], b.points[j], b.points[(j + 1) % m])) return true;
  // With no edges crossing, one polygon is wholly inside the other or they are apart, so one
  // vertex of each decides.
  return (!a.points.empty() && b.Contains(a.points[0])) || (!b.points.empty() && a.Contains(b.points[0]));
}

std::optional<Vec2> Separation(const Shape2D& moving, const Shape2D& solid) {
  if (moving.circle && solid.circle) {
    Vec2 d = moving.center - solid.center;
    float dist = d.Magnitude(), r = moving.radius + solid.radius;
    // Shapes that only touch need no push, although Overlap counts them as overlapping.
    if (dist >= r) return std::nullopt;
    Vec2 n = dist > 1e-6f ? d / dist : Vec2{1, 0};
    return n * (r - dist);
  }
  if (moving.circle) {
    Vec2 q;
    float dist = DistanceToEdges(solid.points, moving.center, &q);
    bool inside = solid.Contains(moving.center);
    if (!inside && dist >= moving.radius) return std::nullopt;
    Vec2 n = (moving.center - q);
    n = n.SqrMagnitude() > 1e-12f ? n.Normalized() : Vec2{1, 0};
    // From inside, n points away from the nearest edge and further in, so the push is reversed and
    // covers depth plus radius: 1 deep with radius 2 moves 3.
    if (inside) return n * -(dist + moving.radius);
    return n * (moving.radius - dist);
  }
  // Separating axes of both polygons (and the circle's axis toward the nearest vertex).
  std::vector<Vec2> axes;
  auto addAxes = [&axes](const Shape2D& s) {
    for (size_t i = 0, n = s.points.size(); i < n; ++i) {
      Vec2 e = s.points[(i + 1) % n] - s.points[i];
      axes.push_back(Vec2{-e.y, e.x}.Normalized());
    }
  };
  addAxes(moving);
  if (solid.circle) {
    Vec2 q;
    DistanceToEdges(moving.points, solid.center, &q);
    axes.push_back((q - solid.center).Normalized());
  } else {
    addAxes(solid);
  }
  float best = std::numeric_limits<float>::max();
  Vec2 bestAxis;
  for (Vec2 ax : axes) {
    // A usable axis has length 1; a degenerate one would project everything to about the same spot
    // and look like a gap.
    if (ax.SqrMagnitude() < 0.5f) continue;
    float a0, a1, b0, b1;
    Project(moving, ax, a0, a1);
    Project(solid, ax, b0, b1);
    float overlap = std::min(a1, b1) - std::max(a0, b0);
    // A single axis without overlap proves the shapes apart.
    if (overlap <= 0) return std::nullopt;
    // Push the way that clears the overlap on this axis.
    float push = (a0 + a1) * 0.5f < (b0 + b1) * 0.5f ? -(a1 - b0) : (b1 - a0);
    // The shortest push wins. If moving spans 0..2 and solid 1..5, push is -(2 - 1) = -1, back
    // along the axis.
    if (std::fabs(push) < best) {
      best = std::fabs(push);
      bestAxis = ax * push;
    }
  }
  return bestAxis;
}

std::optional<float> RayDistance(const Shape2D& s, Vec2 o, Vec2 dir, float maxDistance, Vec2* normal) {
  if (s.Contains(o)) {
    if (normal) *normal = -dir;
    return 0.0f;
  }
  if (s.circle) {
    Vec2 m = o - s.center;
    // These are the terms of t*t + 2*b*t + c = 0, which holds only when dir has unit length.
    float b = Vec2::Dot(m, dir), c = m.SqrMagnitude() - s.radius * s.radius;
    float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return std::nullopt;
    if (normal) *normal = (o + dir * t - s.center).Normalized();
    return t;
  }
  std::optional<float> best;
  for (size_t i = 0, n = s.points.size(); i < n; ++i) {
    Vec2 a = s.points[i], e = s.points[(i + 1) % n] - a;
    float den = Vec2::Cross(dir, e);
    if (std::fabs(den) < 1e-9f) continue;
    // Solves o + dir * t = a + e * u, where t is the distance along the ray and u the fraction
    // along the edge.
    float t = Vec2::Cross(a - o, e) / den;
    float u = Vec2::Cross(a - o, dir) / den;
    if (t >= 0 && t <= maxDistance && u >= 0 && u <= 1 && (!best || t < *best)) {
      best = t;
      if (normal) {
        // Flipped to face against the ray, so the order of the points, clockwise or not, does not
        // matter.
        Vec2 nrm = Vec2{-e.y, e.x}.Normalized();
        *normal = Vec2::Dot(nrm, dir) > 0 ? -nrm : nrm;
      }
    }
  }
  return best;
}

}  // namespace wl
