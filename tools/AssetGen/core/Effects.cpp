/*
 * Adds outlines, glows and shadows around the drawn shape, tints images and places one image onto
 * another. The first three share a path: they derive a layer from the image's alpha, colour it,
 * and slide it beneath the existing pixels. Each changes the alpha that the next one reads, so the
 * order of calls matters: an outline added before a shadow casts a shadow too. Arithmetic on whole
 * pixels uses premultiplied values.
 */
#include "core/Effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

// Lays `layer` under what the image already holds.
void underlay(Image& image, const Image& layer) {
    // The layer is read at the image's own coordinates, so both need the same size. A top pixel
    // with alpha 0.75 lets a quarter of the layer through.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgba top = image.premultiplied(x, y);
            const Rgba low = layer.premultiplied(x, y);
            const float keep = 1.0f - top.a;
            image.setPremultiplied(x, y, Rgba{top.r + low.r * keep, top.g + low.g * keep, top.b + low.b * keep,
                                              top.a + low.a * keep});
        }
    }
}

std::vector<float> alphaOf(const Image& image) {
    std::vector<float> a(static_cast<std::size_t>(image.width() * image.height()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            a[static_cast<std::size_t>(y * image.width() + x)] = image.alpha(x, y);
        }
    }
    return a;
}

// Averages 2r + 1 pixels along each row or column with a running sum, so the cost does not grow
// with r. Results go to a second buffer because the old values are still needed for subtraction.
void boxPass(std::vector<Rgba>& px, int w, int h, int r, bool horizontal) {
    std::vector<Rgba> out(px.size());
    const int n = horizontal ? w : h, lines = horizontal ? h : w;
    const float norm = 1.0f / static_cast<float>(2 * r + 1);
    for (int line = 0; line < lines; ++line) {
        const auto at = [&](int i) -> Rgba& {
            const int c = std::clamp(i, 0, n - 1);
            return horizontal ? px[static_cast<std::size_t>(line * w + c)] : px[static_cast<std::size_t>(c * w + line)];
        };
        // Pixels beyond the border count as transparent while the divisor stays the same, so a
        // blur fades out at the image edge.
        const auto inside = [&](int i) { return i >= 0 && i < n ? at(i) : Rgba{0, 0, 0, 0}; };
        Rgba sum{0, 0, 0, 0};
        // Fills the window for the first pixel; the loop below only slides it.
        for (int i = -r; i <= r; ++i) {
            const Rgba c = inside(i);
            sum = Rgba{sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
        }
        for (int i = 0; i < n; ++i) {
            const std::size_t o = horizontal ? static_cast<std::size_t>(line * w + i) : static_cast<std::size_t>(i * w + line);
            out[o] = Rgba{sum.r * norm, sum.g * norm, sum.b * norm, sum.a * norm};
            // Moves the window on by one. With r = 2 and i = 5 it covers 3 to 7, so adding 8 and
            // dropping 3 gives 4 to 8.
            const Rgba add = inside(i + r + 1), sub = inside(i - r);
            sum = Rgba{sum.r + add.r - sub.r, sum.g + add.g - sub.g, sum.b + add.b - sub.b, sum.a + add.a - sub.a};
        }
    }
    px.swap(out);
}

// Three rounds of box blur come close to a Gaussian. Working on premultiplied values keeps the
// colour of transparent pixels from bleeding in.
Image blurredCopy(const Image& image, float radius) {
    const int w = image.width(), h = image.height();
    std::vector<Rgba> px(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            px[static_cast<std::size_t>(y * w + x)] = image.premultiplied(x, y);
        }
    }
    // A radius of 6 gives boxes of r = 4. The floor of 1 means that even a radius of 0 blurs a
    // little.
    const int r = std::max(1, static_cast<int>(std::lround(radius / 1.7f)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(px, w, h, r, true);
        boxPass(px, w, h, r, false);
    }
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            out.setPremultiplied(x, y, px[static_cast<std::size_t>(y * w + x)]);
        }
    }
    return out;
}

// Takes only the alpha of the mask and fills it with one colour.
Image tinted(const Image& mask, Rgba color, float strength, Vec2 offset) {
    Image out(mask.width(), mask.height());
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            // Looks back from the target to its source: with an offset of (3, 4), pixel (10, 10)
            // reads the mask at (7, 6). Offsets round to whole pixels.
            const int sx = x - static_cast<int>(std::lround(offset.x)), sy = y - static_cast<int>(std::lround(offset.y));
            if (sx < 0 || sy < 0 || sx >= mask.width() || sy >= mask.height()) {
                continue;
            }
            // A strength above 1 thickens the faint rim of a blur; the cap keeps coverage valid.
            out.blend(x, y, color, std::min(1.0f, mask.alpha(sx, sy) * strength));
        }
    }
    return out;
}

}  // namespace

// Grows the shape by taking, for each pixel, the strongest alpha within reach. The work rises with
// the square of the radius. The layer also lies behind the shape itself, so its colour shows
// through translucent parts.
void outline(Image& image, Rgba color, float radius) {
    const int w = image.width(), h = image.height();
    const std::vector<float> a = alphaOf(image);
    const int r = static_cast<int>(std::ceil(radius));
    Image layer(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float best = 0.0f;
            // Full coverage cannot be beaten, so the search stops after that row.
            for (int dy = -r; dy <= r && best < 1.0f; ++dy) {
                const int sy = y + dy;
                if (sy < 0 || sy >= h) {
                    continue;
                }
                for (int dx = -r; dx <= r; ++dx) {
                    const int sx = x + dx;
                    if (sx < 0 || sx >= w) {
                        continue;
                    }
                    // Softens the outer edge: with a radius of 2, a neighbour 1 pixel away counts
                    // fully and one 2 pixels away counts half.
                    const float reach = clamp01(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)));
                    best = std::max(best, a[static_cast<std::size_t>(sy * w + sx)] * reach);
                }
            }
            layer.blend(x, y, color, best);
        }
    }
    underlay(image, layer);
}

void glow(Image& image, Rgba color, float radius, float strength) {
    const Image soft = blurredCopy(image, radius);
    underlay(image, tinted(soft, color, strength, Vec2{}));
}

void dropShadow(Image& image, Vec2 offset, float radius, Rgba color) {
    const Image soft = blurredCopy(image, radius);
    underlay(image, tinted(soft, color, 1.0f, offset));
}

void recolor(Image& image, Rgba color, float amount) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgba c = image.premultiplied(x, y);
            // The target colour is multiplied by the pixel's alpha to match the premultiplied
            // storage. Its own alpha is ignored, and the shape's stays unchanged.
            image.setPremultiplied(x, y, Rgba{mix(c.r, color.r * c.a, amount), mix(c.g, color.g * c.a, amount),
                                              mix(c.b, color.b * c.a, amount), c.a});
        }
    }
}

void composite(Image& target, const Image& source, const Placement& at) {
    // Half the diagonal of a square on the longer side, as 1.42 is just above the square root of
    // 2. A 100 by 60 source at scale 1 gets 71 pixels each way, enough for any rotation.
    const float half = 0.5f * std::max(source.width(), source.height()) * at.scale * 1.42f;
    const int x0 = std::max(0, static_cast<int>(at.center.x - half)), x1 = std::min(target.width(), static_cast<int>(at.center.x + half) + 1);
    const int y0 = std::max(0, static_cast<int>(at.center.y - half)), y1 = std::min(target.height(), static_cast<int>(at.center.y + half) + 1);
    const Vec2 srcCenter{static_cast<float>(source.width()) * 0.5f, static_cast<float>(source.height()) * 0.5f};
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Maps each target pixel back into the source, undoing the rotation and then the
            // scale, so enlarging leaves no holes. The scale must not be zero.
            const Vec2 s = srcCenter + rotate(p - at.center, -at.angle) / at.scale;
            const Rgba c = source.sample(s.x, s.y);
            if (c.a <= 0.0f) {
                continue;
            }
            const Rgba t = at.tint;
            // The tint's alpha multiplies the colour channels as well as alpha, or a faded source
            // would turn too bright.
            target.blendPremultiplied(x, y, Rgba{c.r * t.r * t.a, c.g * t.g * t.a, c.b * t.b * t.a, c.a * t.a});
        }
    }
}

}  // namespace assetgen
