#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/Color.h"

namespace assetgen {

// Colour as a function of the pixel position.
using Paint = std::function<Rgba(Vec2)>;

Paint solid(Rgba color);

// Colour stops at positions 0..1 along a gradient.
using Stops = std::vector<std::pair<float, Rgba>>;
Rgba gradientAt(const Stops& stops, float t);

Paint linear(Vec2 from, Vec2 to, Stops stops);
Paint radial(Vec2 center, float radius, Stops stops);
// Polished metal lit from `from`, with a hard mid-line highlight.
Paint metalSheen(Vec2 from, Vec2 to, Rgba metal, Rgba dark);
// Adds ink-wash mottling: darker and lighter patches in the given colour paint.
Paint mottled(Paint base, float amount, float scale, unsigned seed);

}  // namespace assetgen
