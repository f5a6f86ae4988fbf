// Backdrop layers, 1024x384, repeating sideways: the far layer is sky and
// ink-wash mountains, the middle layer a transparent band of scenery.
#include <cmath>
#include <vector>

#include "art/StageTheme.h"
#include "core/Brush.h"
#include "core/Fill.h"
#include "core/Noise.h"
#include "core/Palette.h"
#include "core/Rng.h"

namespace assetgen {

namespace {

constexpr int kWide = 1024, kHigh = 384;

// A ridge line that repeats every kWide pixels.
float ridge(const Noise& n, float x, float base, float height) {
    // Height is subtracted because y grows downward, so larger noise means a higher peak. Dividing
    // by 128 spreads the 1024 px over 8 noise units, the number the far layer gives its Noise;
    // width and divisor have to change together.
    return base - height * n.fbm(Vec2{x / 128.0f, 0.5f}, 4);
}

void mountainRange(Image& img, const Noise& n, float base, float height, Rgba color, float mist) {
    for (int x = 0; x < kWide; ++x) {
        const float top = ridge(n, static_cast<float>(x), base, height);
        for (int y = std::max(0, static_cast<int>(top) - 1); y < kHigh; ++y) {
            const float fy = static_cast<float>(y) + 0.5f;
            // Softens the ridge by how far the pixel's centre lies below it. With the ridge at
            // 100.3, row 100 gets 0.2 and row 101 gets full cover.
            const float coverage = clamp01(fy - top);
            // Ink thins into mist toward the foot of the range.
            const float fadeOut = 1.0f - smoothstep(top, top + (kHigh - top) * mist, fy) * 0.85f;
            // The fade falls from 1 at the ridge to 0.15 and stays there. With the ridge at 184
            // and mist 0.7 it gets there 140 px down, at y = 324, so a larger mist value means a
            // slower fade.
            img.blend(x, y, color, coverage * fadeOut);
        }
    }
}

}  // namespace

Image drawFarBackdrop(const StageTheme& t) {
    Image img(kWide, kHigh);
    for (int y = 0; y < kHigh; ++y) {
        const Rgba c = mix(lighten(t.sky, 0.3f), t.sky, static_cast<float>(y) / kHigh);
        for (int x = 0; x < kWide; ++x) {
            img.blend(x, y, c, 1.0f);
        }
    }
    // A pale sun (or moon) low in the sky.
    fill(img, circle(Vec2{760.0f, 110.0f}, 38.0f), withAlpha(t.scenery == Scenery::Loess ? palette::cinnabar : palette::white, 0.55f), Edge{3.0f});
    // The paler range goes first so that the darker one, with its lower base, stands in front.
    // Both follow the sun and can cover it.
    mountainRange(img, Noise(t.seed, 8), 250.0f, 170.0f, withAlpha(lighten(t.mountain, 0.45f), 0.8f), 0.7f);
    mountainRange(img, Noise(t.seed + 7u, 8), 330.0f, 170.0f, withAlpha(t.mountain, 0.9f), 0.6f);
    if (t.scenery == Scenery::SnowMountain) {
        // Snow caps: light where the far ridge is highest.
        const Noise n(t.seed, 8);
        for (int x = 0; x < kWide; ++x) {
            // Must repeat the seed, base and height of the first range above, or the snow would
            // leave its ridge.
            const float top = ridge(n, static_cast<float>(x), 250.0f, 170.0f);
            // Caps are up to 18 rows deep but stop at y = 150, so lower ridges stay bare: one at
            // 140 gets 10 rows. Strength falls from 0.7 at the ridge.
            for (int y = static_cast<int>(top); y < static_cast<int>(top) + 18 && y < 150; ++y) {
                img.blend(x, y, palette::white, 0.7f * (1.0f - static_cast<float>(y - static_cast<int>(top)) / 18.0f));
            }
        }
    }
    return img;
}

Image drawMidBackdrop(const StageTheme& t) {
    Image img(kWide, kHigh);
    Rng rng(t.seed + 50u);
    mountainRange(img, Noise(t.seed + 13u, 16), 330.0f, 90.0f, withAlpha(shade(t.mountain, 0.25f), 0.85f), 0.9f);
    const int count = t.scenery == Scenery::Loess ? 6 : 22;
    for (int i = 0; i < count; ++i) {
        // Evenly spaced slots with a little jitter. Twenty-two plants stand 46.5 px apart, more
        // than the 30 px shift, so they keep their order from left to right.
        const float x = static_cast<float>(i) * kWide / static_cast<float>(count) + rng.range(0.0f, 30.0f);
        const float base = static_cast<float>(kHigh) - rng.range(0.0f, 30.0f);
        BrushStyle style;
        // The last plant can stand near x = 1007, and what passes the right edge has to come back
        // on the left for the layer to repeat.
        style.wrap = true;
        // Drawn for pines too, although they do not use this brush; moving it into the other
        // branches would change the random values that follow.
        style.seed = rng.next();
        if (t.scenery == Scenery::BambooForest) {
            // Bamboo stalks with knots, leaning a little.
            const float lean = rng.range(-20.0f, 20.0f), h = rng.range(220.0f, 340.0f);
            style.width = rng.range(3.0f, 5.0f);
            style.taper = Taper{1.0f, 0.1f, 0.7f};
            const Rgba col = withAlpha(shade(palette::jadeDeep, rng.range(0.0f, 0.4f)), 0.9f);
            stroke(img, {{x, base}, {x + lean, base - h}}, solid(col), style);
            for (float k = 0.15f; k < 0.95f; k += 0.17f) {
                const Vec2 knot = lerp(Vec2{x, base}, Vec2{x + lean, base - h}, k);
                BrushStyle leaf;
                leaf.wrap = true;
                leaf.width = 3.0f;
                leaf.taper = Taper{0.4f, 0.3f, 0.05f};
                leaf.seed = rng.next();
                const float dir = rng.unit() < 0.5f ? -1.0f : 1.0f;
                stroke(img, {knot, knot + Vec2{dir * rng.range(18.0f, 30.0f), rng.range(-4.0f, 10.0f)}}, solid(col), leaf);
            }
        } else if (t.scenery == Scenery::Loess) {
            // Bare trees bent by the wind.
            const float h = rng.range(80.0f, 140.0f);
            style.width = 6.0f;
            style.taper = Taper{1.0f, 0.1f, 0.2f};
            const Rgba col = withAlpha(palette::inkSoft, 0.85f);
            stroke(img, curve(Vec2{x, base}, Vec2{x + 10.0f, base - h * 0.5f}, Vec2{x + 40.0f, base - h}), solid(col), style);
            for (int b = 0; b < 4; ++b) {
                // Branch roots follow the trunk's lean, from 10 px across at 0.45 of the height to
                // 34 px at 0.81.
                const Vec2 from{x + 10.0f + 8.0f * static_cast<float>(b), base - h * (0.45f + 0.12f * static_cast<float>(b))};
                BrushStyle branch = style;
                branch.width = 2.5f;
                branch.seed = rng.next();
                stroke(img, {from, from + Vec2{rng.range(10.0f, 40.0f), -rng.range(10.0f, 30.0f)}}, solid(col), branch);
            }
        } else {
            // Pines: stacked ink triangles with snow on each tier.
            const float h = rng.range(110.0f, 190.0f), w = h * 0.35f;
            const Rgba col = withAlpha(shade(palette::jadeDeep, 0.5f), 0.9f);
            for (int tier = 0; tier < 4; ++tier) {
                // A tier starts 0.2 h below the last but is 0.32 h tall, so neighbours overlap by
                // 0.12 h and leave no gap.
                const float top = base - h + static_cast<float>(tier) * h * 0.2f, bottom = top + h * 0.32f;
                const float half = w * (0.35f + 0.2f * static_cast<float>(tier));
                Edge e;
                e.wrap = true;
                e.rough = 1.5f;
                fill(img, polygon({{x, top}, {x + half, bottom}, {x - half, bottom}}), col, e);
                // The snow is half the tier's width at 0.12 h down, where the ink has reached just
                // 0.375 of it, so it overhangs the slope.
                fill(img, polygon({{x, top}, {x + half * 0.5f, top + h * 0.12f}, {x - half * 0.5f, top + h * 0.12f}}), withAlpha(palette::white, 0.9f), e);
            }
        }
    }
    return img;
}

}  // namespace assetgen
