#pragma once

#include "core/Vec2.h"

namespace assetgen {

// A tilted drawing frame: `along` runs from `origin` toward `tip`, `across`
// to its left. Lets long items be drawn straight and laid on a diagonal.
struct Axis {
    Vec2 origin;
    Vec2 tip;

    Vec2 dir() const { return normalize(tip - origin); }
    float length() const { return assetgen::length(tip - origin); }
    Vec2 at(float along, float across = 0.0f) const { return origin + dir() * along + perp(dir()) * across; }
    float angle() const { return std::atan2(dir().y, dir().x); }
};

}  // namespace assetgen
