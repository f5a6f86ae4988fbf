#pragma once

#include <functional>
#include <vector>

#include "core/Vec2.h"

namespace assetgen {

struct Rect {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;

    Rect grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

Rect unite(Rect a, Rect b);

// A region as a signed distance in pixels (negative inside) plus a box that
// holds it, so filling only visits pixels that can be touched.
struct Shape {
    std::function<float(Vec2)> distance;
    Rect bounds;
};

Shape circle(Vec2 center, float radius);
Shape ellipse(Vec2 center, float rx, float ry, float angle = 0.0f);
Shape box(Vec2 center, Vec2 half, float corner = 0.0f, float angle = 0.0f);
Shape capsule(Vec2 a, Vec2 b, float radius);
// A capsule whose radius goes from ra at a to rb at b.
Shape taper(Vec2 a, Vec2 b, float ra, float rb);
Shape polygon(std::vector<Vec2> points);
Shape ring(Vec2 center, float radius, float thickness);

Shape unite(Shape a, Shape b);
Shape subtract(Shape a, Shape cut);
Shape intersect(Shape a, Shape b);

}  // namespace assetgen
