// Area, beam and status sprites under "美术资源/FX/": whirlwinds, black hole,
// poison, explosions, beams, arcs, bubbles, stun marks, shockwaves.
#include <cmath>
#include <vector>

#include "core/Brush.h"
#include "core/Effects.h"
#include "core/Fill.h"
#include "core/Noise.h"
#include "core/Palette.h"
#include "core/ResourcePaths.h"
#include "core/Rng.h"
#include "gen/Catalog.h"
#include "gen/Families.h"

namespace assetgen {

namespace {

using namespace palette;

// Brush strokes curling round a centre, for anything that spins.
void swirl(Image& img, Vec2 c, float inner, float outer, int arms, Rgba color, float width, std::uint32_t seed) {
    // An arm takes three values from this one generator, in the order start jitter, width, brush
    // seed, so adding or moving a draw changes the arms that follow.
    Rng rng(seed);
    for (int i = 0; i < arms; ++i) {
        const float start = kTau * static_cast<float>(i) / static_cast<float>(arms) + rng.range(-0.3f, 0.3f);
        std::vector<Vec2> path;
        for (int k = 0; k <= 30; ++k) {
            const float t = static_cast<float>(k) / 30.0f;
            // The stroke begins at the outer radius (t = 0) and ends at the inner one (t = 1)
            // while turning 2.6 radians, about 149 degrees. For radii 56 and 8 the middle point, k
            // = 15, lies 32 px from the centre.
            path.push_back(c + polar(start + t * 2.6f, mix(outer, inner, t)));
        }
        BrushStyle style;
        style.width = width * rng.range(0.7f, 1.1f);
        style.taper = Taper{0.2f, 0.4f, 0.05f};
        style.dry = 0.45f;
        style.seed = rng.next();
        stroke(img, path, solid(color), style);
    }
}

Image whirlwind() {
    Image img(128, 128);
    const Vec2 c{64.0f, 64.0f};
    fill(img, circle(c, 58.0f), radial(c, 58.0f, {{0.0f, withAlpha(jadePale, 0.35f)}, {1.0f, withAlpha(jadePale, 0.0f)}}));
    swirl(img, c, 8.0f, 56.0f, 6, withAlpha(white, 0.8f), 5.0f, 1u);
    swirl(img, c, 12.0f, 44.0f, 4, withAlpha(jade, 0.7f), 3.5f, 2u);
    return img;
}

// Painted from the back forward: halo, two swirls, dark core, bright rim. The core has to follow
// the swirls because the wider set runs in to 30 px, inside the core's 34 px radius, and its ends
// must sink into the dark.
Image blackHole() {
    Image img(256, 256);
    const Vec2 c{128.0f, 128.0f};
    fill(img, circle(c, 120.0f), radial(c, 120.0f, {{0.0f, withAlpha(violet, 0.6f)}, {0.5f, withAlpha(indigoDeep, 0.4f)}, {1.0f, withAlpha(indigoDeep, 0.0f)}}));
    swirl(img, c, 30.0f, 116.0f, 9, withAlpha(hex(0xC9A4F0), 0.75f), 7.0f, 3u);
    swirl(img, c, 34.0f, 90.0f, 6, withAlpha(violet, 0.8f), 6.0f, 4u);
    fill(img, circle(c, 34.0f), radial(c, 34.0f, {{0.0f, ink}, {0.8f, ink}, {1.0f, withAlpha(violet, 0.0f)}}), Edge{2.0f});
    fill(img, ring(c, 34.0f, 3.0f), withAlpha(hex(0xF0D8FF), 0.9f));
    return img;
}

Image poisonPool() {
    Image img(256, 160);
    const Vec2 c{128.0f, 84.0f};
    // The gradient is round but the pool is flat: the left and right ends lie 116 px out and reach
    // the last colour, while the top and bottom edges lie 62 px out, about 0.53 of the way, and
    // keep more of the inner one.
    fill(img, ellipse(c, 116.0f, 62.0f), mottled(radial(c, 116.0f, {{0.0f, withAlpha(shade(poison, 0.2f), 0.9f)}, {1.0f, withAlpha(jadeDeep, 0.85f)}}), 0.35f, 16.0f, 5u),
         Edge{2.0f, 6.0f, 18.0f, 6u});
    Rng rng(7u);
    for (int i = 0; i < 14; ++i) {
        // The braces fix the order of the two draws, x before y; as plain function arguments their
        // order would be left to the compiler.
        const Vec2 p = c + Vec2{rng.range(-90.0f, 90.0f), rng.range(-42.0f, 42.0f)};
        const float r = rng.range(4.0f, 10.0f);
        fill(img, ring(p, r, 2.0f), withAlpha(lighten(poison, 0.4f), 0.85f));
        fill(img, circle(p + Vec2{-r * 0.3f, -r * 0.3f}, r * 0.25f), withAlpha(white, 0.7f));
    }
    // Fog wisps over the pool.
    for (int i = 0; i < 5; ++i) {
        BrushStyle fog;
        fog.width = rng.range(8.0f, 14.0f);
        fog.dry = 0.6f;
        fog.taper = Taper{0.3f, 0.5f, 0.2f};
        fog.seed = rng.next();
        const float y = c.y + rng.range(-50.0f, 20.0f), x = rng.range(30.0f, 120.0f);
        stroke(img, curve(Vec2{x, y}, Vec2{x + 50.0f, y - 20.0f}, Vec2{x + 100.0f, y}), solid(withAlpha(jadePale, 0.35f)), fog);
    }
    return img;
}

// The arcs share a centre 40 px left of the canvas, so they show as crescents. Radii of 150, 134
// and 118 put their foremost points at x = 110, 94 and 78, and the sweep of 0.85 radians either
// way keeps the largest between about y = 15 and y = 241.
Image swordWave() {
    Image img(128, 256);
    const Vec2 c{-40.0f, 128.0f};
    for (int i = 0; i < 3; ++i) {
        BrushStyle wave;
        wave.width = 16.0f - 4.0f * static_cast<float>(i);
        wave.taper = Taper{0.1f, 0.5f, 0.1f};
        wave.dry = 0.25f + 0.15f * static_cast<float>(i);
        wave.seed = 8u + static_cast<std::uint32_t>(i);
        // The leading arc is nearly opaque; the two behind it get alpha 0.5 and 0.3 while also
        // turning narrower and drier.
        const Rgba col = i == 0 ? withAlpha(white, 0.95f) : withAlpha(jadePale, 0.7f - 0.2f * static_cast<float>(i));
        stroke(img, arc(c, 150.0f - 16.0f * static_cast<float>(i), -0.85f, 0.85f, 40), solid(col), wave);
    }
    glow(img, jade, 6.0f, 0.9f);
    return img;
}

Image explosion() {
    Image img(256, 256);
    const Vec2 c{128.0f, 128.0f};
    Rng rng(9u);
    // Ink smoke first, fire over it, rays last.
    for (int i = 0; i < 10; ++i) {
        const Vec2 p = c + polar(rng.range(0.0f, kTau), rng.range(40.0f, 70.0f));
        fill(img, circle(p, rng.range(26.0f, 40.0f)), withAlpha(inkSoft, 0.6f), Edge{3.0f, 4.0f, 10.0f, rng.next()});
    }
    // The fire covers what lies under its 78 px disc. A puff reaches between 66 px (40 + 26) and
    // 110 px (70 + 40) from the centre, so it shows where it passes the edge of the fire.
    fill(img, circle(c, 78.0f), radial(c, 78.0f, {{0.0f, white}, {0.25f, flame}, {0.6f, ember}, {1.0f, cinnabar}}), Edge{2.0f, 8.0f, 14.0f, 10u});
    for (int i = 0; i < 12; ++i) {
        // Rays sit 0.524 radians apart and shift by at most 0.15 either way, so neighbours stay at
        // least 0.22 apart and cannot cross.
        const float a = kTau * static_cast<float>(i) / 12.0f + rng.range(-0.15f, 0.15f);
        BrushStyle ray;
        ray.width = rng.range(5.0f, 9.0f);
        ray.taper = Taper{1.0f, 0.1f, 0.05f};
        ray.seed = rng.next();
        stroke(img, {c + polar(a, 50.0f), c + polar(a, rng.range(96.0f, 122.0f))}, solid(withAlpha(flame, 0.9f)), ray);
    }
    glow(img, ember, 8.0f, 0.8f);
    return img;
}

// Tiles along x: every column is alike, so the beam can be stretched or repeated.
Image laser() {
    Image img(128, 32);
    for (int x = 0; x < 128; ++x) {
        for (int y = 0; y < 32; ++y) {
            // Measured from the pixel's centre, hence the 0.5: rows 15 and 16 both give 0.03,
            // which keeps the beam symmetric. Rows 0 and 31 give 0.97, where alpha is down to
            // about 0.06.
            const float d = std::fabs(static_cast<float>(y) + 0.5f - 16.0f) / 16.0f;
            const Rgba col = gradientAt({{0.0f, white}, {0.25f, goldPale}, {0.55f, withAlpha(cinnabar, 0.8f)}, {1.0f, withAlpha(cinnabar, 0.0f)}}, d);
            img.blend(x, y, col, 1.0f);
        }
    }
    return img;
}

// Both ends stay exact; the points between are pushed at right angles to the line by up to the
// amplitude. Fourteen segments give 15 points, and one segment gives a straight line. The
// generator comes by reference so that successive calls continue one sequence and their bolts
// differ.
std::vector<Vec2> jagged(Vec2 from, Vec2 to, int segments, float amplitude, Rng& rng) {
    std::vector<Vec2> pts{from};
    const Vec2 side = perp(normalize(to - from));
    for (int i = 1; i < segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        pts.push_back(lerp(from, to, t) + side * rng.range(-amplitude, amplitude));
    }
    pts.push_back(to);
    return pts;
}

// Lays a wide violet halo and then a white core on the same path. Copying the brush keeps taper
// and roughness alike. The halo is 2.2 times as wide, so drawn second it would tint the core.
void bolt(Image& img, const std::vector<Vec2>& path, float width) {
    BrushStyle outer;
    outer.width = width * 2.2f;
    outer.taper = Taper{1.0f, 0.1f, 1.0f};
    outer.rough = 0.2f;
    stroke(img, path, solid(withAlpha(violet, 0.55f)), outer);
    BrushStyle core = outer;
    core.width = width;
    stroke(img, path, solid(white), core);
}

Image lightningArc() {
    Image img(256, 64);
    Rng rng(11u);
    bolt(img, jagged(Vec2{4.0f, 32.0f}, Vec2{252.0f, 32.0f}, 14, 14.0f, rng), 2.2f);
    bolt(img, jagged(Vec2{60.0f, 30.0f}, Vec2{150.0f, 52.0f}, 6, 6.0f, rng), 1.2f);
    glow(img, hex(0xA98BFF), 5.0f, 1.0f);
    return img;
}

Image thunderAura() {
    Image img(128, 128);
    const Vec2 c{64.0f, 64.0f};
    fill(img, circle(c, 60.0f), radial(c, 60.0f, {{0.0f, withAlpha(hex(0xA98BFF), 0.0f)}, {0.7f, withAlpha(hex(0xA98BFF), 0.35f)}, {1.0f, withAlpha(hex(0xA98BFF), 0.0f)}}));
    Rng rng(12u);
    for (int i = 0; i < 6; ++i) {
        const float a = kTau * static_cast<float>(i) / 6.0f;
        // A bolt climbs from 30 to 54 px while turning 0.7 radians; the next starts 1.05 radians
        // on, which leaves a gap of about 0.35.
        bolt(img, jagged(c + polar(a, 30.0f), c + polar(a + 0.7f, 54.0f), 5, 5.0f, rng), 1.3f);
    }
    glow(img, violet, 4.0f, 0.9f);
    return img;
}

Image bubble() {
    Image img(64, 64);
    const Vec2 c{32.0f, 32.0f};
    fill(img, circle(c, 28.0f), radial(c, 28.0f, {{0.0f, withAlpha(hex(0x9ED8F0), 0.15f)}, {0.85f, withAlpha(hex(0x9ED8F0), 0.35f)}, {1.0f, withAlpha(indigo, 0.8f)}}));
    fill(img, ring(c, 27.0f, 2.0f), withAlpha(hex(0xDDF4FF), 0.9f));
    fill(img, ellipse(c + Vec2{-10.0f, -11.0f}, 8.0f, 4.5f, -0.7f), withAlpha(white, 0.85f));
    fill(img, circle(c + Vec2{12.0f, 12.0f}, 2.5f), withAlpha(white, 0.6f));
    return img;
}

Image stunMark() {
    Image img(64, 64);
    const Vec2 c{32.0f, 34.0f};
    fill(img, ring(c, 20.0f, 2.0f), withAlpha(goldPale, 0.6f));
    for (int i = 0; i < 3; ++i) {
        const float a = kTau * static_cast<float>(i) / 3.0f - 0.5f;
        const Vec2 s = c + Vec2{std::cos(a) * 20.0f, std::sin(a) * 8.0f};
        std::vector<Vec2> star;
        for (int k = 0; k < 10; ++k) {
            // Ten corners alternate between 8 and 3.2 px and so make five points. The quarter turn
            // taken off puts the first point straight up, as y grows downward.
            star.push_back(s + polar(kTau * static_cast<float>(k) / 10.0f - kPi / 2.0f, k % 2 ? 3.2f : 8.0f));
        }
        fill(img, polygon(star), gold);
    }
    outline(img, ink, 1.4f);
    return img;
}

Image shockwave() {
    Image img(256, 256);
    const Vec2 c{128.0f, 128.0f};
    BrushStyle ringStroke;
    ringStroke.width = 12.0f;
    ringStroke.taper = Taper{0.3f, 0.3f, 0.3f};
    ringStroke.dry = 0.5f;
    ringStroke.seed = 13u;
    stroke(img, arc(c, 104.0f, 0.0f, kTau * 0.97f, 64), solid(withAlpha(paper, 0.9f)), ringStroke);
    fill(img, circle(c, 100.0f), radial(c, 100.0f, {{0.0f, withAlpha(paper, 0.0f)}, {0.8f, withAlpha(paper, 0.1f)}, {1.0f, withAlpha(paper, 0.45f)}}));
    return img;
}

Image castingRange() {
    Image img(256, 256);
    const Vec2 c{128.0f, 128.0f};
    fill(img, circle(c, 122.0f), withAlpha(cinnabar, 0.12f));
    fill(img, ring(c, 120.0f, 4.0f), withAlpha(cinnabar, 0.8f));
    fill(img, ring(c, 108.0f, 1.5f), withAlpha(cinnabar, 0.55f));
    for (int i = 0; i < 24; ++i) {
        const float a = kTau * static_cast<float>(i) / 24.0f;
        fill(img, capsule(c + polar(a, 110.0f), c + polar(a, i % 3 ? 114.0f : 118.0f), 1.3f), withAlpha(gold, 0.8f));
    }
    return img;
}

Image meleeSlash() {
    Image img(128, 128);
    BrushStyle slash;
    slash.width = 12.0f;
    slash.taper = Taper{0.05f, 0.55f, 0.05f};
    slash.dry = 0.35f;
    slash.seed = 14u;
    // The gradient is fitted to the arc, which spans about y = 12 to 116: white peaks at
    // mid-swing, y = 64, and both tips fade toward alpha 0.2.
    stroke(img, arc(Vec2{40.0f, 64.0f}, 54.0f, -1.3f, 1.3f, 36), linear(Vec2{0.0f, 10.0f}, Vec2{0.0f, 118.0f}, {{0.0f, withAlpha(white, 0.2f)}, {0.5f, white}, {1.0f, withAlpha(white, 0.2f)}}), slash);
    glow(img, goldPale, 4.0f, 0.7f);
    return img;
}

}  // namespace

void addAreaEffectSprites(Catalog& catalog) {
    // Hands over the functions themselves, not finished images. They take no arguments, so canvas
    // size and seeds have to be fixed inside them.
    catalog.addPicture(ResourcePaths::kFx飓风1001, whirlwind);
    catalog.addPicture(ResourcePaths::kFx黑洞, blackHole);
    catalog.addPicture(ResourcePaths::kFx毒雾泥塘, poisonPool);
    catalog.addPicture(ResourcePaths::kFx剑荡四方, swordWave);
    catalog.addPicture(ResourcePaths::kFx爆炸, explosion);
    catalog.addPicture(ResourcePaths::kFx激光射线, laser);
    catalog.addPicture(ResourcePaths::kFx炫彩电弧线, lightningArc);
    catalog.addPicture(ResourcePaths::kFx雷动三千, thunderAura);
    catalog.addPicture(ResourcePaths::kFx泡泡, bubble);
    catalog.addPicture(ResourcePaths::kFx眩晕特效, stunMark);
    catalog.addPicture(ResourcePaths::kFx击退, shockwave);
    catalog.addPicture(ResourcePaths::kFx施法范围, castingRange);
    catalog.addPicture(ResourcePaths::kFx挥砍, meleeSlash);
}

}  // namespace assetgen
