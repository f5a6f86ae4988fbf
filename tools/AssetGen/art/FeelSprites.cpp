// Game-feel pictures: the ink splash a dying enemy leaves, the light beam over a top-grade
// drop, the elite's pennant and the boss's ring of flame (white where the game tints them);
// the barrage's fire-tipped arrow and the blooms of the two heals.
#include <cmath>
#include <vector>

#include "core/Brush.h"
#include "core/Effects.h"
#include "core/Fill.h"
#include "core/Palette.h"
#include "core/ResourcePaths.h"
#include "core/Rng.h"
#include "gen/Catalog.h"
#include "gen/Families.h"

namespace assetgen {

namespace {

// A blot of ink with drops flung round it.
Image drawInkSplash() {
    using namespace palette;
    Image img(192, 192);
    const Vec2 c{96.0f, 96.0f};
    Rng rng(15);
    // The gradient radius of 44 is larger than the blot's 38, so the nominal rim stops at about
    // 0.86 of the gradient and keeps an alpha near 0.78 instead of falling to 0.6.
    fill(img, circle(c, 38.0f), radial(c, 44.0f, {{0.0f, ink}, {0.7f, inkSoft}, {1.0f, withAlpha(inkSoft, 0.6f)}}),
         Edge{1.5f, 7.0f, 9.0f, 3u});
    // Each streak gets a fourteenth of the circle, about 25.7 degrees, and shifts by at most 0.3
    // of that. Neighbours therefore stay at least 0.4 of a step, about 10 degrees, apart.
    for (int i = 0; i < 14; ++i) {
        const float a = kPi * 2.0f * (static_cast<float>(i) + rng.range(-0.3f, 0.3f)) / 14.0f;
        const Vec2 dir{std::cos(a), std::sin(a)};
        const float reach = rng.range(52.0f, 84.0f);
        // Streaks start 30 pixels from the centre, inside the blot's radius of 38, so that they
        // grow out of it instead of floating beside it.
        fill(img, taper(c + dir * 30.0f, c + dir * reach, rng.range(5.0f, 9.0f), rng.range(1.5f, 3.0f)), ink,
             Edge{1.2f, 1.5f, 4.0f, static_cast<std::uint32_t>(i) + 7u});
        // The loose drop is centred 4 to 10 pixels beyond the end of its streak, on the same line,
        // as if it had been thrown off the tip.
        fill(img, circle(c + dir * (reach + rng.range(4.0f, 10.0f)), rng.range(2.0f, 5.0f)), inkSoft);
    }
    return img;
}

// A tall soft column of light, brightest at its foot.
Image drawBeam() {
    // Two columns are laid over each other, a broad soft one and a narrow bright core. Both fade
    // to zero alpha at their upper end, so neither shows a cut edge there, and both are pure
    // white, leaving the hue to a later tint.
    Image img(64, 256);
    fill(img, box(Vec2{32.0f, 128.0f}, Vec2{22.0f, 128.0f}),
         linear(Vec2{32.0f, 0.0f}, Vec2{32.0f, 256.0f},
                {{0.0f, withAlpha(palette::white, 0.0f)}, {0.6f, withAlpha(palette::white, 0.45f)},
                 {1.0f, withAlpha(palette::white, 0.9f)}}),
         Edge{14.0f});
    // The core spans y = 44 to 256, exactly the range of its gradient. If the box is moved, the
    // gradient's end points must move with it.
    fill(img, box(Vec2{32.0f, 150.0f}, Vec2{5.0f, 106.0f}),
         linear(Vec2{32.0f, 44.0f}, Vec2{32.0f, 256.0f},
                {{0.0f, withAlpha(palette::white, 0.0f)}, {1.0f, withAlpha(palette::white, 1.0f)}}),
         Edge{3.0f});
    return img;
}

// A swallow-tailed war pennant on a pole, worn on an elite's back.
Image drawPennant() {
    using namespace palette;
    Image img(96, 160);
    fill(img, capsule(Vec2{30.0f, 14.0f}, Vec2{30.0f, 150.0f}, 3.0f), woodDeep);
    fill(img, circle(Vec2{30.0f, 12.0f}, 5.0f), gold);
    // The third point, at x = 70 between two corners at x = 88, cuts the 18-pixel notch of the
    // tail. The cloth begins at x = 33, the pole's right edge (30 + 3).
    fill(img, polygon({Vec2{33.0f, 20.0f}, Vec2{88.0f, 28.0f}, Vec2{70.0f, 46.0f}, Vec2{88.0f, 64.0f}, Vec2{33.0f, 72.0f}}),
         linear(Vec2{33.0f, 20.0f}, Vec2{88.0f, 64.0f}, {{0.0f, cinnabar}, {1.0f, cinnabarDeep}}), Edge{1.0f, 1.2f, 5.0f, 4u});
    fill(img, circle(Vec2{52.0f, 46.0f}, 9.0f), withAlpha(goldPale, 0.95f));
    fill(img, ring(Vec2{52.0f, 46.0f}, 9.0f, 2.0f), goldDeep);
    outline(img, ink, 2.5f);
    return img;
}

// A flat ring of flame seen from above, laid under a boss's feet.
Image drawBossRing() {
    using namespace palette;
    Image img(256, 128);
    const Vec2 c{128.0f, 64.0f};
    // Alpha is zero at both the centre and the rim and peaks at 0.7 of the radius, leaving the
    // middle clear under the boss.
    fill(img, ellipse(c, 118.0f, 54.0f), radial(c, 118.0f, {{0.0f, withAlpha(cinnabarDeep, 0.0f)}, {0.7f, withAlpha(cinnabarDeep, 0.35f)},
                                                             {1.0f, withAlpha(cinnabar, 0.0f)}}));
    BrushStyle lick;
    lick.width = 7.0f;
    lick.taper = Taper{1.0f, 0.2f, 0.05f};
    Rng rng(1003);
    // Evenly spaced roots on a 104 by 46 ellipse. The flames rise straight up the picture rather
    // than outward from the centre, as real flames would when the ring lies flat. One brush is
    // reused and only its seed changes, so the licks do not share a bristle pattern.
    for (int i = 0; i < 28; ++i) {
        const float a = kPi * 2.0f * static_cast<float>(i) / 28.0f;
        const Vec2 base = c + Vec2{std::cos(a) * 104.0f, std::sin(a) * 46.0f};
        const float h = rng.range(14.0f, 26.0f);
        lick.seed = rng.next();
        stroke(img, curve(base, base + Vec2{rng.range(-4.0f, 4.0f), -h * 0.5f}, base + Vec2{rng.range(-6.0f, 6.0f), -h}),
               linear(base, base + Vec2{0.0f, -h}, {{0.0f, ember}, {1.0f, withAlpha(flame, 0.4f)}}), lick);
    }
    // Painted after the licks so that it covers their roots, which lie between its two ellipses.
    // The band is 5 pixels wide at the sides and 3 at top and bottom, in keeping with the
    // flattened view.
    fill(img, subtract(ellipse(c, 107.0f, 48.5f), ellipse(c, 102.0f, 45.5f)), withAlpha(gold, 0.9f));
    return img;
}

// Points along +x like every projectile: a red-fletched arrow with a burning head.
Image drawBarrageArrow() {
    using namespace palette;
    Image img(128, 32);
    fill(img, capsule(Vec2{14.0f, 16.0f}, Vec2{100.0f, 16.0f}, 1.8f), solid(woodDeep));
    for (const float side : {-1.0f, 1.0f})
        fill(img, polygon({{8.0f, 16.0f}, {30.0f, 16.0f}, {24.0f, 16.0f + side * 8.0f}, {4.0f, 16.0f + side * 9.0f}}), cinnabar);
    // The fire goes down before the metal head, so the head stays crisp on top of it. The gradient
    // reaches zero alpha at 10 pixels, which lets the fire fade out behind the head.
    fill(img, circle(Vec2{106.0f, 16.0f}, 9.0f), radial(Vec2{108.0f, 16.0f}, 10.0f, {{0.0f, white}, {0.4f, flame}, {1.0f, withAlpha(ember, 0.0f)}}));
    fill(img, polygon({{98.0f, 10.0f}, {124.0f, 16.0f}, {98.0f, 22.0f}, {102.0f, 16.0f}}), metalSheen(Vec2{0.0f, 10.0f}, Vec2{0.0f, 22.0f}, goldPale, bronze));
    outline(img, ink, 1.6f);
    // Follows the outline on purpose: in the other order the ink line would be drawn round the
    // glow instead of the arrow.
    glow(img, ember, 4.0f, 0.9f);
    return img;
}

// Recovery: a jade ring on the ground with motes of light rising from it.
Image drawHealBloom() {
    using namespace palette;
    Image img(192, 192);
    const Vec2 c{96.0f, 120.0f};
    // The ring's inner ellipse, 70 by 28, is the same one the next fill uses for the pool of
    // light, so the two meet without a gap. Change them together.
    fill(img, subtract(ellipse(c, 78.0f, 34.0f), ellipse(c, 70.0f, 28.0f)), withAlpha(jadePale, 0.95f));
    fill(img, ellipse(c, 70.0f, 28.0f), radial(c, 70.0f, {{0.0f, withAlpha(jade, 0.45f)}, {1.0f, withAlpha(jade, 0.05f)}}));
    Rng rng(1018);
    for (int i = 0; i < 12; ++i) {
        // Motes start 20 to 100 pixels above the ring's centre, at y = 20 to 100, and extend
        // downward by at most 24, so they stay inside the picture.
        const float x = c.x + rng.range(-62.0f, 62.0f), y = c.y - rng.range(20.0f, 100.0f);
        fill(img, capsule(Vec2{x, y}, Vec2{x, y + rng.range(10.0f, 24.0f)}, rng.range(2.0f, 3.5f)), withAlpha(lighten(jadePale, 0.4f), 0.9f));
    }
    // This upright bar and the level one after it share a centre and form the healing cross. They
    // come after the motes so that none covers it.
    fill(img, box(Vec2{96.0f, 52.0f}, Vec2{5.0f, 16.0f}), withAlpha(white, 0.95f));
    fill(img, box(Vec2{96.0f, 52.0f}, Vec2{16.0f, 5.0f}), withAlpha(white, 0.95f));
    glow(img, jade, 6.0f, 0.8f);
    return img;
}

// Life steal: crimson drops drawn inward along a spiral.
Image drawBloodDraw() {
    using namespace palette;
    Image img(192, 192);
    const Vec2 c{96.0f, 96.0f};
    // Three equal arms, 120 degrees apart. Each path runs from radius 84 to 24 while turning 2.4
    // radians, so it starts at the rim and ends near the core.
    for (int arm = 0; arm < 3; ++arm) {
        const float start = kTau * static_cast<float>(arm) / 3.0f;
        BrushStyle streak;
        streak.width = 3.0f;
        streak.taper = Taper{0.2f, 0.5f, 0.9f};
        streak.seed = 40u + static_cast<std::uint32_t>(arm);
        std::vector<Vec2> path;
        for (int k = 0; k <= 16; ++k) {
            const float t = static_cast<float>(k) / 16.0f;
            const float a = start + t * 2.4f, r = 84.0f - 60.0f * t;
            path.push_back(c + Vec2{std::cos(a), std::sin(a)} * r);
        }
        stroke(img, path, solid(withAlpha(cinnabar, 0.7f)), streak);
        for (int k = 0; k < 4; ++k) {
            // Drops sit at t = 0.15, 0.37, 0.59 and 0.81, giving radii of 75, 61.8, 48.6 and 35.4,
            // and shrink from 6 to 3 pixels on the way in. The angle and radius formulas repeat
            // those of the path above; both must change together or the drops leave their streak.
            const float t = 0.15f + 0.22f * static_cast<float>(k);
            const float a = start + t * 2.4f, r = 84.0f - 60.0f * t;
            const Vec2 p = c + Vec2{std::cos(a), std::sin(a)} * r;
            // The thin end points away from the centre, so the drop looks as if it is travelling
            // inward.
            fill(img, unite(circle(p, 6.0f - static_cast<float>(k)), taper(p, p + Vec2{std::cos(a), std::sin(a)} * 10.0f, 4.0f, 0.5f)), cinnabarDeep);
        }
    }
    fill(img, circle(c, 14.0f), radial(c, 14.0f, {{0.0f, withAlpha(cinnabar, 0.9f)}, {1.0f, withAlpha(cinnabarDeep, 0.0f)}}));
    return img;
}

}  // namespace

// Hands the catalog the drawing functions themselves. They take no arguments, and those that need
// random numbers create their own generator with a fixed seed, so one picture does not depend on
// another having been drawn.
void addFeelSprites(Catalog& catalog) {
    catalog.addPicture(ResourcePaths::kFx弓箭连发, drawBarrageArrow);
    catalog.addPicture(ResourcePaths::kFx生命恢复, drawHealBloom);
    catalog.addPicture(ResourcePaths::kFx吸血, drawBloodDraw);
    catalog.addPicture(ResourcePaths::kFx墨迹, drawInkSplash);
    catalog.addPicture(ResourcePaths::kItem光柱, drawBeam);
    catalog.addPicture(ResourcePaths::kEnemy精英旗, drawPennant);
    catalog.addPicture(ResourcePaths::kEnemyBOSS光环, drawBossRing);
}

}  // namespace assetgen
