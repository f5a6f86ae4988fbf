/*
 * Builds paints as closures that own copies of their settings, so they can outlive the arguments
 * they were made from. The gradient paints reduce a position to one number and let gradientAt look
 * up the colour; mottled wraps another paint and varies its result.
 */
#include "core/Paint.h"

#include "core/Noise.h"

namespace assetgen {

Paint solid(Rgba color) {
    return [color](Vec2) { return color; };
}

// Needs at least one stop, in ascending order. Values outside the stops take the nearest end
// colour.
Rgba gradientAt(const Stops& stops, float t) {
    if (t <= stops.front().first) {
        return stops.front().second;
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            const float span = stops[i].first - stops[i - 1].first;
            const float k = span > 0.0f ? (t - stops[i - 1].first) / span : 1.0f;
            return mix(stops[i - 1].second, stops[i].second, k);
        }
    }
    return stops.back().second;
}

Paint linear(Vec2 from, Vec2 to, Stops stops) {
    const Vec2 axis = to - from;
    const float len2 = dot(axis, axis);
    // The projection gives 0 at from and 1 at to, so the two points must differ.
    return [=, s = std::move(stops)](Vec2 p) { return gradientAt(s, dot(p - from, axis) / len2); };
}

Paint radial(Vec2 center, float radius, Stops stops) {
    return [=, s = std::move(stops)](Vec2 p) { return gradientAt(s, length(p - center) / radius); };
}

Paint metalSheen(Vec2 from, Vec2 to, Rgba metal, Rgba dark) {
    return linear(from, to, {{0.0f, lighten(metal, 0.55f)}, {0.48f, metal}, {0.52f, dark}, {1.0f, shade(dark, 0.2f)}});
}

Paint mottled(Paint base, float amount, float scale, unsigned seed) {
    return [=, b = std::move(base)](Vec2 p) {
        const Noise noise(seed);
        const float n = noise.fbm(p / scale, 3) - 0.5f;
        const Rgba c = b(p);
        // With amount 0.3, noise of 0.25 becomes n = -0.25 and shades by 0.15.
        return n < 0.0f ? shade(c, -n * amount * 2.0f) : lighten(c, n * amount * 2.0f);
    };
}

}  // namespace assetgen
