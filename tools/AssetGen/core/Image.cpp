/*
 * Keeps pixels as premultiplied floats, starting fully transparent. Straight colours are
 * multiplied by their effective alpha in blend and then go through blendPremultiplied, while
 * sample reads the stored form directly. Only toRgba8 divides the alpha out again, clamping to
 * bytes for export.
 */
#include "core/Image.h"

#include <cmath>

namespace assetgen {

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                              Rgba{0.0f, 0.0f, 0.0f, 0.0f}) {}

void Image::blend(int x, int y, Rgba color, float coverage) {
    const float a = color.a * coverage;
    if (a <= 0.0f) {
        return;
    }
    blendPremultiplied(x, y, Rgba{color.r * a, color.g * a, color.b * a, a});
}

void Image::blendPremultiplied(int x, int y, Rgba src) {
    Rgba& dst = pixels_[index(x, y)];
    // Standard "over": a source alpha of 0.25 leaves 0.75 of what was there, in colour and alpha
    // alike. Coordinates are not checked, so callers must clip first.
    const float keep = 1.0f - src.a;
    dst = Rgba{src.r + dst.r * keep, src.g + dst.g * keep, src.b + dst.b * keep, src.a + dst.a * keep};
}

Rgba Image::sample(float x, float y) const {
    // Pixel centres sit at half coordinates, so x = 2.0 weighs columns 1 and 2 equally, while x =
    // 2.5 reads column 2 alone.
    const float fx = x - 0.5f, fy = y - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    Rgba sum{0.0f, 0.0f, 0.0f, 0.0f};
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const int px = x0 + dx, py = y0 + dy;
            // Skipped neighbours still use up their weight, which makes the picture fade out over
            // its border instead of smearing the edge pixels.
            if (px < 0 || py < 0 || px >= width_ || py >= height_) {
                continue;
            }
            const float w = (dx ? tx : 1.0f - tx) * (dy ? ty : 1.0f - ty);
            const Rgba& c = pixels_[index(px, py)];
            sum = Rgba{sum.r + c.r * w, sum.g + c.g * w, sum.b + c.b * w, sum.a + c.a * w};
        }
    }
    return sum;
}

std::vector<std::uint8_t> Image::toRgba8() const {
    std::vector<std::uint8_t> out;
    out.reserve(pixels_.size() * 4);
    const auto byte = [](float v) {
        const float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        return static_cast<std::uint8_t>(std::lround(c * 255.0f));
    };
    for (const Rgba& p : pixels_) {
        const std::uint8_t a = byte(p.a);
        if (a == 0) {
            // Fully clear pixels carry no colour so identical pictures compress identically.
            out.insert(out.end(), {0, 0, 0, 0});
            continue;
        }
        // The check above ensures p.a is not zero here.
        out.insert(out.end(), {byte(p.r / p.a), byte(p.g / p.a), byte(p.b / p.a), a});
    }
    return out;
}

}  // namespace assetgen
