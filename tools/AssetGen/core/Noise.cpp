/*
 * Hashes lattice corners into repeatable pseudo-random values, interpolates between them and sums
 * octaves of the result. The outcome depends only on position, seed and period, so equal inputs
 * give equal pictures.
 */
#include "core/Noise.h"

#include <cmath>

namespace assetgen {

namespace {

int wrap(int v, int period) {
    if (period <= 0) {
        return v;
    }
    // Folds negative cells too: -1 with period 8 becomes 7.
    const int m = v % period;
    return m < 0 ? m + period : m;
}

float fade(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

float Noise::at(int x, int y) const {
    std::uint32_t h = static_cast<std::uint32_t>(wrap(x, period_)) * 374761393u +
                      static_cast<std::uint32_t>(wrap(y, period_)) * 668265263u + seed_ * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFF) / 65535.0f;
}

float Noise::value(Vec2 p) const {
    const float fx = std::floor(p.x), fy = std::floor(p.y);
    const int x = static_cast<int>(fx), y = static_cast<int>(fy);
    const float tx = fade(p.x - fx), ty = fade(p.y - fy);
    const float top = mix(at(x, y), at(x + 1, y), tx);
    const float bottom = mix(at(x, y + 1), at(x + 1, y + 1), tx);
    return mix(top, bottom, ty);
}

float Noise::fbm(Vec2 p, int octaves) const {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    Noise layer = *this;
    for (int i = 0; i < octaves; ++i) {
        sum += layer.value(p) * weight;
        total += weight;
        weight *= 0.5f;
        p = p * 2.0f;
        // A new seed keeps octaves from repeating one pattern. The period doubles along with p, so
        // the sum still tiles at the original period.
        layer.seed_ += 101u;
        layer.period_ *= 2;
    }
    // Two octaves weigh 0.5 + 0.25, so dividing by 0.75 restores the 0 to 1 range; octaves must be
    // at least 1.
    return sum / total;
}

}  // namespace assetgen
