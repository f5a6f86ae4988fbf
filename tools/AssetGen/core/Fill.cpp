/*
 * Rasterises a shape by visiting pixel centres in its enlarged bounding box, turning each signed
 * distance into coverage and blending the paint's colour there. Shape, wobble and paint are
 * evaluated at the unwrapped position; with wrapping on, just the write target is folded back, so
 * a tile continues across its border.
 */
#include "core/Fill.h"

#include <algorithm>
#include <cmath>

#include "core/Noise.h"

namespace assetgen {

void fill(Image& image, const Shape& shape, const Paint& paint, const Edge& edge) {
    const Rect r = shape.bounds.grown(edge.soft + edge.rough + 1.0f);
    int x0 = static_cast<int>(std::floor(r.x0)), y0 = static_cast<int>(std::floor(r.y0));
    int x1 = static_cast<int>(std::ceil(r.x1)), y1 = static_cast<int>(std::ceil(r.y1));
    const int w = image.width(), h = image.height();
    if (!edge.wrap) {
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, w);
        y1 = std::min(y1, h);
    } else {
        // A shape larger than the picture would land on itself twice.
        x1 = std::min(x1, x0 + w);
        y1 = std::min(y1, y0 + h);
    }
    const Noise wobble(edge.seed);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            float d = shape.distance(p);
            // Roughness can lower d by at most edge.rough, so pixels beyond this limit cannot gain
            // coverage and skip the noise.
            if (d > edge.soft + edge.rough) {
                continue;
            }
            if (edge.rough > 0.0f) {
                d += (wobble.fbm(p / edge.roughScale, 2) - 0.5f) * 2.0f * edge.rough;
            }
            // With soft = 1, d = -0.5 gives full coverage, 0 gives half and 0.5 none.
            const float coverage = clamp01(0.5f - d / edge.soft);
            if (coverage <= 0.0f) {
                continue;
            }
            // C++ remainders keep the sign, hence the second step: x = -3 with w = 64 lands on 61.
            const int tx = edge.wrap ? ((x % w) + w) % w : x;
            const int ty = edge.wrap ? ((y % h) + h) % h : y;
            image.blend(tx, ty, paint(p), coverage);
        }
    }
}

}  // namespace assetgen
