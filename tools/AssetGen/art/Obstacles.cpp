// Obstacles drawn upright with their base at the bottom edge: a rock, a tree
// (bamboo, bare tree or snowy pine by stage) and a stretch of tiled wall.
#include <vector>

#include "art/StageTheme.h"
#include "core/Brush.h"
#include "core/Effects.h"
#include "core/Fill.h"
#include "core/Palette.h"
#include "core/Rng.h"

namespace assetgen {

namespace {

void groundShadow(Image& img, Vec2 c, float rx, float ry) {
    fill(img, ellipse(c, rx, ry), withAlpha(palette::ink, 0.3f), Edge{4.0f});
}

Image bamboo(const StageTheme& t) {
    Image img(128, 256);
    groundShadow(img, Vec2{64.0f, 244.0f}, 44.0f, 9.0f);
    // Everything random comes from the stage seed, so a stage gives the same bamboo on each run.
    // Draws depend on their order: an extra call in the loop changes every stalk and leaf after
    // it.
    Rng rng(t.seed + 3u);
    // The stalks get a layer of their own so that the outline traces them and not the ground
    // shadow, which is already on img.
    Image stalks(128, 256);
    for (int i = 0; i < 4; ++i) {
        const float x = 36.0f + 18.0f * static_cast<float>(i) + rng.range(-4.0f, 4.0f);
        const float top = rng.range(10.0f, 60.0f), lean = rng.range(-10.0f, 10.0f);
        const Vec2 a{x, 246.0f}, b{x + lean, top};
        fill(stalks, capsule(a, b, 5.0f), linear(a + Vec2{-5.0f, 0.0f}, a + Vec2{5.0f, 0.0f}, {{0.0f, lighten(palette::jade, 0.3f)}, {1.0f, palette::jadeDeep}}));
        // The steps land at 0.1, 0.26, 0.42, 0.58, 0.74 and 0.9, so a stalk has six knots. k runs
        // from the foot to the top, and the leaf test below leaves the lowest two bare.
        for (float k = 0.1f; k < 1.0f; k += 0.16f) {
            const Vec2 knot = lerp(a, b, k);
            fill(stalks, capsule(knot + Vec2{-5.5f, 0.0f}, knot + Vec2{5.5f, 0.0f}, 1.2f), palette::jadeDeep);
            // The random number is drawn only once k has passed 0.4, so moving that limit also
            // shifts the later random draws.
            if (k > 0.4f && rng.unit() < 0.7f) {
                BrushStyle leaf;
                leaf.width = 3.5f;
                leaf.taper = Taper{0.4f, 0.3f, 0.05f};
                leaf.seed = rng.next();
                const float dir = rng.unit() < 0.5f ? -1.0f : 1.0f;
                stroke(stalks, {knot, knot + Vec2{dir * rng.range(22.0f, 34.0f), rng.range(2.0f, 12.0f)}}, solid(shade(palette::jade, 0.15f)), leaf);
            }
        }
    }
    outline(stalks, palette::ink, 1.8f);
    composite(img, stalks, Placement{Vec2{64.0f, 128.0f}});
    return img;
}

Image bareTree(const StageTheme& t) {
    Image img(128, 192);
    groundShadow(img, Vec2{60.0f, 182.0f}, 40.0f, 8.0f);
    Rng rng(t.seed + 4u);
    BrushStyle trunk;
    trunk.width = 10.0f;
    trunk.taper = Taper{1.0f, 0.1f, 0.25f};
    trunk.dry = 0.3f;
    trunk.seed = rng.next();
    const Rgba bark = palette::woodDeep;
    stroke(img, curve(Vec2{58.0f, 184.0f}, Vec2{50.0f, 120.0f}, Vec2{76.0f, 80.0f}, Vec2{70.0f, 24.0f}), solid(bark), trunk);
    for (int b = 0; b < 5; ++b) {
        const float y = 150.0f - 22.0f * static_cast<float>(b);
        const float dir = b % 2 ? 1.0f : -1.0f;
        // Copying trunk carries over taper and dryness; width and seed are then replaced. Widths
        // go from 4 down to 2.4, so higher branches are thinner.
        BrushStyle branch = trunk;
        branch.width = 4.0f - 0.4f * static_cast<float>(b);
        branch.seed = rng.next();
        // The starting point moves 4 pixels right for each 22 pixels up, roughly following the
        // lean of the trunk, so that branches begin at the wood.
        const Vec2 from{60.0f + 4.0f * static_cast<float>(b), y};
        stroke(img, curve(from, from + Vec2{dir * 18.0f, -10.0f}, from + Vec2{dir * rng.range(34.0f, 50.0f), -rng.range(20.0f, 34.0f)}), solid(bark), branch);
    }
    for (int i = 0; i < 10; ++i) {
        fill(img, circle(Vec2{rng.range(20.0f, 110.0f), rng.range(20.0f, 110.0f)}, rng.range(2.5f, 4.0f)), withAlpha(palette::ember, 0.85f));
    }
    outline(img, palette::ink, 1.5f);
    return img;
}

Image snowPine(const StageTheme& t) {
    Image img(128, 192);
    groundShadow(img, Vec2{64.0f, 182.0f}, 42.0f, 8.0f);
    // Painted before the tiers, which cover it down to y 172; just a short stump shows at the
    // foot.
    fill(img, capsule(Vec2{64.0f, 184.0f}, Vec2{64.0f, 150.0f}, 6.0f), palette::woodDeep);
    for (int tier = 0; tier < 4; ++tier) {
        // Tiers begin 34 pixels apart but are 56 high, so each overlaps the one above by 22. The
        // lowest has a half width of 58 and spans x 6 to 122, so a fifth tier at this step would
        // not fit the canvas.
        const float top = 14.0f + 34.0f * static_cast<float>(tier), bottom = top + 56.0f;
        const float half = 22.0f + 12.0f * static_cast<float>(tier);
        Edge e;
        e.rough = 1.5f;
        e.seed = t.seed + static_cast<std::uint32_t>(tier);
        fill(img, polygon({{64.0f, top}, {64.0f + half, bottom}, {64.0f - half, bottom}}),
             linear(Vec2{40.0f, top}, Vec2{90.0f, bottom}, {{0.0f, hex(0x3F6A56)}, {1.0f, hex(0x1E3A30)}}), e);
        // The snow has a notch in the middle, at 30 pixels down against 38 at the sides. At that
        // depth the tier is about 0.68 of half wide, so 0.7 lets the snow hang slightly over the
        // slope.
        fill(img, polygon({{64.0f, top}, {64.0f + half * 0.7f, top + 38.0f}, {64.0f, top + 30.0f}, {64.0f - half * 0.7f, top + 38.0f}}), t.rockCap, e);
    }
    outline(img, palette::ink, 1.5f);
    return img;
}

}  // namespace

Image drawRock(const StageTheme& t) {
    Image img(128, 96);
    groundShadow(img, Vec2{64.0f, 84.0f}, 54.0f, 10.0f);
    // A separate layer again, so that the outline follows the rock and leaves the shadow alone.
    Image rock(128, 96);
    // Used for both the body and the cap; editing these points moves the two together.
    const std::vector<Vec2> outlinePts{{14.0f, 84.0f}, {20.0f, 50.0f}, {44.0f, 22.0f}, {76.0f, 16.0f}, {104.0f, 36.0f}, {116.0f, 84.0f}};
    fill(rock, polygon(outlinePts), mottled(linear(Vec2{30.0f, 20.0f}, Vec2{100.0f, 90.0f}, {{0.0f, lighten(t.rock, 0.25f)}, {1.0f, shade(t.rock, 0.4f)}}), 0.15f, 8.0f, t.seed),
         Edge{1.0f, 1.5f, 6.0f, t.seed});
    // Facet strokes of a dry brush.
    BrushStyle facet;
    facet.width = 2.0f;
    facet.dry = 0.5f;
    facet.seed = t.seed + 1u;
    stroke(rock, {{44.0f, 24.0f}, {56.0f, 56.0f}, {52.0f, 84.0f}}, solid(withAlpha(shade(t.rock, 0.6f), 0.8f)), facet);
    stroke(rock, {{78.0f, 18.0f}, {84.0f, 50.0f}, {96.0f, 84.0f}}, solid(withAlpha(shade(t.rock, 0.6f), 0.8f)), facet);
    // The intersection keeps the cap inside the rock's shape while the ellipse limits it to the
    // top, down to y 34 at most. It comes after the facet strokes and hides their upper ends.
    fill(rock, intersect(polygon(outlinePts), ellipse(Vec2{66.0f, 18.0f}, 52.0f, 16.0f)), t.rockCap, Edge{1.0f, 2.0f, 5.0f, t.seed + 2u});
    outline(rock, palette::ink, 2.0f);
    composite(img, rock, Placement{Vec2{64.0f, 48.0f}});
    return img;
}

// The canvas size depends on the scenery: bamboo is 128 by 256, the other two are 128 by 192.
// Callers should read the size from the image.
Image drawTree(const StageTheme& t) {
    switch (t.scenery) {
        case Scenery::BambooForest:
            return bamboo(t);
        case Scenery::Loess:
            return bareTree(t);
        case Scenery::SnowMountain:
            // Leaves the switch for the pine below, which also serves as the result for any value
            // without a case, so the function returns a picture on every path.
            break;
    }
    return snowPine(t);
}

// Repeats sideways: the roof tiles and posts line up at both edges.
Image drawWall(const StageTheme& t) {
    using namespace palette;
    Image img(256, 128);
    fill(img, box(Vec2{128.0f, 84.0f}, Vec2{128.0f, 40.0f}), mottled(solid(t.plaster), 0.1f, 10.0f, t.seed));
    fill(img, box(Vec2{128.0f, 121.0f}, Vec2{128.0f, 7.0f}), shade(t.rock, 0.2f));
    // The posts at 0 and 256 are cut in half by the border. When two pieces stand side by side,
    // their halves join into one post as wide as the middle one.
    for (const float x : {0.0f, 128.0f, 256.0f}) {
        fill(img, box(Vec2{x, 84.0f}, Vec2{7.0f, 40.0f}), woodDeep);
    }
    fill(img, box(Vec2{128.0f, 36.0f}, Vec2{128.0f, 10.0f}), linear(Vec2{0.0f, 26.0f}, Vec2{0.0f, 46.0f}, {{0.0f, inkWash}, {1.0f, inkSoft}}));
    // The loop includes 16, giving 17 tiles. The first and last are centred on the borders, at x 0
    // and 256, and complete each other at the seam; stopping at 15 would leave half a tile missing
    // there.
    for (int i = 0; i <= 16; ++i) {
        const float x = 16.0f * static_cast<float>(i);
        fill(img, capsule(Vec2{x, 24.0f}, Vec2{x, 46.0f}, 5.5f), linear(Vec2{x - 5.0f, 0.0f}, Vec2{x + 5.0f, 0.0f}, {{0.0f, inkWash}, {1.0f, ink}}));
    }
    // The ridge covers y 15 to 25 and hides the rounded tile tops, so it must come after them.
    fill(img, box(Vec2{128.0f, 20.0f}, Vec2{128.0f, 5.0f}), ink);
    if (t.scenery == Scenery::SnowMountain) {
        // Snow lies on the ridge from y 10 to 22, leaving the lowest 3 pixels of the ridge dark
        // beneath it.
        fill(img, box(Vec2{128.0f, 16.0f}, Vec2{128.0f, 6.0f}, 0.0f), white, Edge{1.0f, 1.5f, 6.0f, t.seed});
    }
    return img;
}

}  // namespace assetgen
