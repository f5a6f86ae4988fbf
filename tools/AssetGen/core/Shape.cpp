/*
 * Builds regions as closures that return a signed distance, each paired with a box that encloses
 * the region. Primitives compute their distance from captured geometry; the combining functions
 * take over the closures of their inputs and merge the results with min or max. Filling relies on
 * both halves, because a box that is too small cuts the shape off and a wrongly scaled distance
 * changes the width of its soft edge.
 */
#include "core/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace assetgen {

Rect unite(Rect a, Rect b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

namespace {

Rect around(Vec2 c, float rx, float ry) { return {c.x - rx, c.y - ry, c.x + rx, c.y + ry}; }

float segmentDistance(Vec2 p, Vec2 a, Vec2 b, float& t) {
    const Vec2 ab = b - a;
    const float len2 = dot(ab, ab);
    // t is the nearest position along the segment, clamped to its ends and handed back so taper
    // can pick a radius. A zero-length segment counts as the point a.
    t = len2 > 0.0f ? clamp01(dot(p - a, ab) / len2) : 0.0f;
    return length(p - (a + ab * t));
}

}  // namespace

Shape circle(Vec2 center, float radius) {
    return {[=](Vec2 p) { return length(p - center) - radius; }, around(center, radius, radius)};
}

Shape ellipse(Vec2 center, float rx, float ry, float angle) {
    // The larger radius in both directions holds the ellipse at any angle.
    const float extent = std::max(rx, ry);
    return {[=](Vec2 p) {
                // Turning the point backwards lets the rest work on an unrotated ellipse.
                const Vec2 q = rotate(p - center, -angle);
                const Vec2 n{q.x / rx, q.y / ry};
                const float k = length(n);
                // First-order correction keeps the edge width even on thin ellipses.
                const Vec2 grad{n.x / rx, n.y / ry};
                const float g = length(grad);
                // Dividing by the gradient turns the unitless k into pixels. For a circle of
                // radius 10 and a point 12 away, k = 1.2 and g = 0.12, giving 2. At the exact
                // centre the gradient vanishes, so the smaller radius stands in.
                return g > 0.0f ? (k - 1.0f) * k / g : -std::min(rx, ry);
            },
            around(center, extent, extent)};
}

Shape box(Vec2 center, Vec2 half, float corner, float angle) {
    // The half diagonal is the farthest a corner can reach, so the box holds for any rotation.
    const float extent = length(half);
    return {[=](Vec2 p) {
                const Vec2 q = rotate(p - center, -angle);
                // Rounding stays within half. With half 10 by 6 and corner 2, the point (13, 0)
                // gives d = (5, -4), and the result is 5 + 0 - 2 = 3.
                const Vec2 d{std::fabs(q.x) - half.x + corner, std::fabs(q.y) - half.y + corner};
                const Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
                return length(outside) + std::min(std::max(d.x, d.y), 0.0f) - corner;
            },
            around(center, extent, extent)};
}

Shape capsule(Vec2 a, Vec2 b, float radius) { return taper(a, b, radius, radius); }

Shape taper(Vec2 a, Vec2 b, float ra, float rb) {
    const float r = std::max(ra, rb);
    Rect bounds = unite(around(a, r, r), around(b, r, r));
    return {[=](Vec2 p) {
                float t = 0.0f;
                const float d = segmentDistance(p, a, b, t);
                return d - mix(ra, rb, t);
            },
            bounds};
}

Shape polygon(std::vector<Vec2> points) {
    // Seeds the box from the first point, so the list must not be empty.
    Rect bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Vec2& v : points) {
        bounds = unite(bounds, Rect{v.x, v.y, v.x, v.y});
    }
    return {[pts = std::move(points)](Vec2 p) {
                float best = 1e30f;
                bool inside = false;
                // j trails i by one and starts at the last point, which closes the outline.
                for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    float t = 0.0f;
                    best = std::min(best, segmentDistance(p, pts[j], pts[i], t));
                    const Vec2 a = pts[i], b = pts[j];
                    // Even-odd test: each edge crossed by a ray toward larger x flips inside.
                    // Comparing the ends with a strict > on both sides counts a shared corner once
                    // and rules out level edges, so the division never meets zero.
                    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                        inside = !inside;
                    }
                }
                return inside ? -best : best;
            },
            bounds};
}

Shape ring(Vec2 center, float radius, float thickness) {
    // The band straddles the radius: 20 with thickness 4 covers 18 to 22.
    const float outer = radius + thickness * 0.5f;
    return {[=](Vec2 p) { return std::fabs(length(p - center) - radius) - thickness * 0.5f; },
            around(center, outer, outer)};
}

Shape unite(Shape a, Shape b) {
    const Rect bounds = unite(a.bounds, b.bounds);
    return {[da = std::move(a.distance), db = std::move(b.distance)](Vec2 p) { return std::min(da(p), db(p)); },
            bounds};
}

Shape subtract(Shape a, Shape cut) {
    // Cutting can only shrink a, so its box still fits.
    const Rect bounds = a.bounds;
    // Negating the cut's distance swaps its inside and outside.
    return {[da = std::move(a.distance), dc = std::move(cut.distance)](Vec2 p) { return std::max(da(p), -dc(p)); },
            bounds};
}

Shape intersect(Shape a, Shape b) {
    // Boxes that lie apart give an inverted rectangle, for which fill has little or nothing to
    // visit.
    const Rect bounds{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0),
                      std::min(a.bounds.x1, b.bounds.x1), std::min(a.bounds.y1, b.bounds.y1)};
    return {[da = std::move(a.distance), db = std::move(b.distance)](Vec2 p) { return std::max(da(p), db(p)); },
            bounds};
}

}  // namespace assetgen
