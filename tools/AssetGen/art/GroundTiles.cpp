// Seamless 256x256 ground tiles: periodic noise for the base, details drawn
// with wrap-around so nothing is cut at the tile edge.
#include <cmath>

#include "art/StageTheme.h"
#include "core/Brush.h"
#include "core/Fill.h"
#include "core/Noise.h"
#include "core/Palette.h"
#include "core/Rng.h"

namespace assetgen {

namespace {

// Tied to the noise scales in baseLayer; changing it alone would open seams.
constexpr int kTile = 256;

void baseLayer(Image& img, const StageTheme& t) {
    // The second argument is the noise period in cells, and it has to match the scales below: 256
    // / 64 = 4 cells for the patches and 256 / 8 = 32 for the grain. The pattern then returns to
    // its start exactly at the tile's edge.
    const Noise patches(t.seed, 4), grain(t.seed + 1u, 32);
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const Vec2 p{static_cast<float>(x), static_cast<float>(y)};
            const float big = patches.fbm(p / 64.0f, 3);
            const float fine = grain.value(p / 8.0f);
            // Faint within a tile: the large light and dark areas come from the noise layer,
            // whose period no whole number of tiles matches.
            Rgba c = mix(t.ground, t.groundDark, 0.35f * smoothstep(0.35f, 0.75f, big));
            // Grain moves the colour both ways about 0.5, by at most 0.5 * 0.12 = 0.06, so it adds
            // texture without shifting the overall tone.
            c = fine > 0.5f ? lighten(c, (fine - 0.5f) * 0.12f) : shade(c, (0.5f - fine) * 0.12f);
            img.blend(x, y, c, 1.0f);
        }
    }
}

void leaves(Image& img, const StageTheme& t, Rng& rng) {
    for (int i = 0; i < 70; ++i) {
        const Vec2 p{rng.range(0.0f, kTile), rng.range(0.0f, kTile)};
        const Vec2 d = polar(rng.range(0.0f, kTau), rng.range(7.0f, 12.0f));
        BrushStyle leaf;
        leaf.width = rng.range(1.6f, 2.4f);
        leaf.taper = Taper{0.3f, 0.4f, 0.05f};
        leaf.rough = 0.2f;
        // A leaf may start near an edge and reach up to 12 pixels past it; wrapping continues it
        // on the opposite side.
        leaf.wrap = true;
        leaf.seed = rng.next();
        const Rgba col = rng.unit() < 0.5f ? t.detail : shade(t.detail, 0.35f);
        stroke(img, {p, p + d}, solid(withAlpha(col, 0.85f)), leaf);
    }
}

void pebbles(Image& img, const StageTheme& t, Rng& rng, int count) {
    for (int i = 0; i < count; ++i) {
        const Vec2 p{rng.range(0.0f, kTile), rng.range(0.0f, kTile)};
        const float r = rng.range(2.0f, 5.0f);
        Edge e;
        e.wrap = true;
        // The shadow, shifted right and down, is filled before the stone so that only a thin
        // crescent of it stays visible.
        fill(img, ellipse(p + Vec2{1.0f, 1.5f}, r, r * 0.7f), withAlpha(shade(t.groundDark, 0.4f), 0.5f), e);
        fill(img, ellipse(p, r, r * 0.7f), mix(t.rock, t.detail, rng.unit() * 0.5f), e);
    }
}

void cracks(Image& img, const StageTheme& t, Rng& rng) {
    for (int i = 0; i < 9; ++i) {
        Vec2 p{rng.range(0.0f, kTile), rng.range(0.0f, kTile)};
        std::vector<Vec2> path{p};
        float heading = rng.range(0.0f, kTau);
        // A random walk of six steps. Each turn is limited to 0.8 radians, so the crack wanders
        // without folding back sharply, and it is 36 to 72 pixels long. Points may leave the tile,
        // as the wrapped stroke brings them back in.
        for (int k = 0; k < 6; ++k) {
            heading += rng.range(-0.8f, 0.8f);
            p = p + polar(heading, rng.range(6.0f, 12.0f));
            path.push_back(p);
        }
        BrushStyle crack;
        crack.width = 1.1f;
        crack.taper = Taper{0.9f, 0.2f, 0.2f};
        crack.wrap = true;
        crack.seed = rng.next();
        stroke(img, path, solid(withAlpha(shade(t.groundDark, 0.35f), 0.7f)), crack);
    }
}

void drifts(Image& img, const StageTheme& t, Rng& rng) {
    for (int i = 0; i < 10; ++i) {
        const Vec2 p{rng.range(0.0f, kTile), rng.range(0.0f, kTile)};
        Edge e;
        e.wrap = true;
        e.rough = 3.0f;
        e.roughScale = 8.0f;
        e.seed = rng.next();
        e.soft = 3.0f;
        // A bluish shade 3 pixels lower goes first and the bright drift covers most of it, which
        // gives the snow some height. Both share one Edge, hence the same seed.
        fill(img, ellipse(p + Vec2{0.0f, 3.0f}, rng.range(16.0f, 30.0f), rng.range(4.0f, 7.0f)), withAlpha(hex(0xB8C6D8), 0.3f), e);
        fill(img, ellipse(p, rng.range(14.0f, 26.0f), rng.range(3.5f, 6.0f)), withAlpha(t.detail, 0.55f), e);
    }
    // Dry grass poking through the snow.
    for (int i = 0; i < 14; ++i) {
        const Vec2 p{rng.range(0.0f, kTile), rng.range(0.0f, kTile)};
        BrushStyle blade;
        blade.width = 0.9f;
        blade.taper = Taper{1.0f, 0.1f, 0.1f};
        blade.wrap = true;
        // Three blades share the root p and so read as one tuft.
        for (int k = 0; k < 3; ++k) {
            blade.seed = rng.next();
            stroke(img, {p, p + Vec2{rng.range(-4.0f, 4.0f), -rng.range(5.0f, 9.0f)}}, solid(palette::inkSoft), blade);
        }
    }
}

}  // namespace

// Lays the noise base, then the details of the theme's scenery. All details draw from one
// generator seeded by the theme, so adding, removing or reordering a call changes every later
// detail in that tile. Later layers cover earlier ones: leaves lie on pebbles, and snow drifts
// partly bury them.
Image drawGroundTile(const StageTheme& t) {
    Image img(kTile, kTile);
    baseLayer(img, t);
    Rng rng(t.seed);
    switch (t.scenery) {
        case Scenery::BambooForest:
            pebbles(img, t, rng, 8);
            leaves(img, t, rng);
            break;
        case Scenery::Loess:
            cracks(img, t, rng);
            pebbles(img, t, rng, 26);
            break;
        case Scenery::SnowMountain:
            pebbles(img, t, rng, 10);
            drifts(img, t, rng);
            break;
    }
    return img;
}

// Periodic blotches, dark and light, mostly clear: laid over the ground at a period that is not
// a multiple of the tile's, they hide its repeat.
Image drawGroundNoise() {
    constexpr int kSize = 512;
    Image img(kSize, kSize);
    const Noise blotches(77u, 3);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The factor 3 / 512 maps the picture's width onto 3 noise cells, equal to the period
            // given above, so this layer also repeats without a seam.
            const float v = blotches.fbm(Vec2{static_cast<float>(x), static_cast<float>(y)} * (3.0f / kSize), 3);
            // The weight is zero while v is within 0.02 of 0.5 and full from 0.3 away. The jump
            // from dark to light at 0.5 therefore happens where nothing is painted.
            const float k = smoothstep(0.02f, 0.3f, std::fabs(v - 0.5f));
            img.blend(x, y, v < 0.5f ? withAlpha(palette::inkWash, 0.32f) : withAlpha(palette::white, 0.16f), k);
        }
    }
    return img;
}

}  // namespace assetgen
