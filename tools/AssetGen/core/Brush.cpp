/*
 * Paints tapered brush strokes along polylines and builds those polylines from curves and arcs. A
 * stroke first measures the path and its bounds, then visits each pixel in the box and finds the
 * nearest point on the path. How far along that point lies sets the local radius and the dryness,
 * and the distance beyond the radius becomes soft coverage for blending. The cost grows with box
 * area times the number of segments, so long paths with many steps are slow.
 */
#include "core/Brush.h"

#include <algorithm>
#include <cmath>

#include "core/Noise.h"
#include "core/Shape.h"

namespace assetgen {

namespace {

// Width factor at s, from 0 to 1 along the path. The swell must stay below 1 for the division.
// With the default taper, s = 0.6 gives k = 0.5 and a factor of about 0.72; the power of 1.6 holds
// the width longer before it thins.
float profile(const Taper& t, float s) {
    if (s < t.swell) {
        return mix(t.head, 1.0f, smoothstep(0.0f, t.swell, s));
    }
    const float k = (s - t.swell) / (1.0f - t.swell);
    return mix(1.0f, t.tail, std::pow(k, 1.6f));
}

struct Nearest {
    float distance = 1e30f;
    float along = 0.0f;   // 0..1 over the whole path
    float side = 0.0f;    // signed, which side of the path
};

// Tries each segment in turn. A path of one point has none, so the distance stays huge and nothing
// is painted.
Nearest nearest(const std::vector<Vec2>& path, const std::vector<float>& cumulative, Vec2 p) {
    Nearest best;
    const float total = cumulative.back();
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec2 a = path[i], ab = path[i + 1] - path[i];
        const float len2 = dot(ab, ab);
        // Repeated points make a segment of zero length; t = 0 then avoids dividing by zero.
        const float t = len2 > 0.0f ? clamp01(dot(p - a, ab) / len2) : 0.0f;
        const Vec2 off = p - (a + ab * t);
        const float d = length(off);
        if (d < best.distance) {
            best.distance = d;
            best.along = total > 0.0f ? (cumulative[i] + t * (cumulative[i + 1] - cumulative[i])) / total : 0.0f;
            best.side = cross(ab, off) < 0.0f ? -d : d;
        }
    }
    return best;
}

}  // namespace

// The path must hold at least one point, as the bounds start from path[0].
void stroke(Image& image, const std::vector<Vec2>& path, const Paint& paint, const BrushStyle& style) {
    std::vector<float> cumulative{0.0f};
    Rect bounds{path[0].x, path[0].y, path[0].x, path[0].y};
    for (std::size_t i = 1; i < path.size(); ++i) {
        cumulative.push_back(cumulative.back() + length(path[i] - path[i - 1]));
        bounds = unite(bounds, Rect{path[i].x, path[i].y, path[i].x, path[i].y});
    }
    // Room for the full radius, the wobble and the soft edge; a tighter box would cut the stroke
    // off square.
    bounds = bounds.grown(style.width + style.rough + 2.0f);
    const int w = image.width(), h = image.height();
    int x0 = static_cast<int>(std::floor(bounds.x0)), y0 = static_cast<int>(std::floor(bounds.y0));
    int x1 = static_cast<int>(std::ceil(bounds.x1)), y1 = static_cast<int>(std::ceil(bounds.y1));
    if (!style.wrap) {
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, w);
        y1 = std::min(y1, h);
    }
    const Noise wobble(style.seed);
    const Noise bristle(style.seed + 31u);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const Nearest n = nearest(path, cumulative, p);
            const float radius = style.width * profile(style.taper, n.along);
            float d = n.distance - radius;
            // Skips distant pixels before the noise is worked out, leaving a margin for the wobble
            // to push the edge outward.
            if (d > style.rough + 1.0f) {
                continue;
            }
            d += (wobble.fbm(p / 5.0f, 2) - 0.5f) * 2.0f * style.rough;
            // An edge one pixel wide: half covered at d = 0, full at -0.5, nothing at 0.5.
            float coverage = clamp01(0.5f - d);
            if (coverage <= 0.0f) {
                continue;
            }
            if (style.dry > 0.0f && radius > 0.0f) {
                // Bristles run along the stroke and run out of ink toward its end.
                const float across = n.side / radius * style.bristles;
                // Position across the stroke is scaled by the bristle count but position along it
                // only by 2.5, which stretches the noise into long streaks.
                const float streak = bristle.value(Vec2{across + 11.0f, n.along * 2.5f});
                // With dry at 0.8 the threshold climbs from 0.2 at the head to 0.8 at the tail, so
                // fewer streaks survive.
                const float thirst = style.dry * (0.25f + 0.75f * n.along);
                coverage *= smoothstep(thirst - 0.12f, thirst + 0.12f, streak);
            }
            // C++ gives a negative remainder for a negative x, hence the second step: x = -3 with
            // w = 64 becomes 61. The paint still receives the unfolded position.
            const int tx = style.wrap ? ((x % w) + w) % w : x;
            const int ty = style.wrap ? ((y % h) + h) % h : y;
            image.blend(tx, ty, paint(p), coverage);
        }
    }
}

// Cubic Bézier through a and d, pulled toward b and c. Returns steps + 1 points with both ends
// included; steps must be positive.
std::vector<Vec2> curve(Vec2 a, Vec2 b, Vec2 c, Vec2 d, int steps) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps), u = 1.0f - t;
        pts.push_back(a * (u * u * u) + b * (3.0f * u * u * t) + c * (3.0f * u * t * t) + d * (t * t * t));
    }
    return pts;
}

std::vector<Vec2> curve(Vec2 a, Vec2 control, Vec2 b, int steps) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps), u = 1.0f - t;
        pts.push_back(a * (u * u) + control * (2.0f * u * t) + b * (t * t));
    }
    return pts;
}

// Goes backwards when `to` is below `from`. A full turn repeats the starting point, which closes
// the ring.
std::vector<Vec2> arc(Vec2 center, float radius, float from, float to, int steps) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        const float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        pts.push_back(center + polar(t, radius));
    }
    return pts;
}

}  // namespace assetgen
