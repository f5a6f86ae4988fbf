// Melee enemy pictures "美术资源/EnemyIcon/1001近战/100100<level>" (levels
// 0..99; 99 also serves every higher level). Tougher levels are bigger,
// darker, horned, armoured, and finally wreathed in an aura of flame.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/Figure.h"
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

// Both the last level registered by addEnemyPictures and the divisor in lookFor's scaling, so it
// must stay above zero. Raising it stretches size and bulk over more levels, while the thresholds
// in lookFor are fixed level numbers and stay put.
constexpr int kTopLevel = ResourcePaths::kTopEnemyLevel;

// Everything the drawing functions need to know about one enemy. lookFor fills it once and the
// functions below take it by const reference, so a new trait needs a field here, a threshold in
// lookFor and a branch in the drawing code.
struct EnemyLook {
    int level = 0;
    int size = 128;        // picture edge in pixels
    float bulk = 1.0f;     // widening of body and limbs
    Rgba skin;
    Rgba robe;
    Rgba eyes;
    Rgba metal;
    Rgba aura;
    float horn = 0.0f;     // horn length in design units, 0 for none
    bool hat = false;
    bool tusks = false;
    bool pauldrons = false;
    int spikes = 0;
    int skulls = 0;
    bool cape = false;
    bool crown = false;
    int weapon = 0;        // 0 club, 1 broad blade, 2 glaive
    float auraStrength = 0.0f;
    bool flames = false;
};

// Turns a level into a look by fixed thresholds, with no randomness. Level 45, for example, gives
// band 4, the indigoDeep robe, cinnabar eyes, iron metal, horns of 8 + 35 * 0.28 = 17.8 units,
// tusks, pauldrons with 1 + 20 / 15 = 2 spikes, the broad blade, and an aura strength of 0.6 + 5 /
// 40 = 0.725.
EnemyLook lookFor(int level) {
    using namespace palette;
    static const Rgba skins[10] = {hex(0xC9A27E), hex(0x9AA58E), hex(0x6F8F6A), hex(0x5A6E96), hex(0x44508A),
                                   hex(0x6A4A8A), hex(0xA03A34), hex(0x7A2226), hex(0x3A2C30), hex(0x241C20)};
    // One band per ten levels. The cap at 9 keeps the index inside the ten skins should a level of
    // 100 or more be passed.
    const int band = std::min(level / 10, 9);
    const float t = static_cast<float>(level) / static_cast<float>(kTopLevel);
    EnemyLook e;
    e.level = level;
    // Integer arithmetic on purpose: multiplying first keeps the precision, and / 4 * 4 rounds the
    // growth down to a multiple of 4. With a top level of 99, levels 10 and 12 give 12 and 15,
    // both rounded to 12, so both pictures are 140 pixels; the top level reaches 256.
    e.size = 128 + (level * 128 / kTopLevel) / 4 * 4;
    e.bulk = 1.0f + 0.35f * t;
    // Within a band each level is a touch darker than the one before.
    e.skin = shade(skins[band], 0.02f * static_cast<float>(level % 10));
    e.robe = band < 3 ? hex(0x7A5A3C) : (band < 6 ? indigoDeep : shade(cinnabarDeep, 0.4f));
    e.eyes = band < 3 ? gold : (band < 7 ? cinnabar : flame);
    e.metal = band < 6 ? iron : gold;
    e.aura = band < 6 ? violet : (band < 8 ? cinnabar : ember);
    e.hat = level < 10;
    // Starts where the hat stops, so a figure has either a hat or horns. Zero is the value
    // drawHead tests to skip the horns. Length runs from 8 units at level 10 to about 32.9 at
    // level 99.
    e.horn = level >= 10 ? 8.0f + static_cast<float>(level - 10) * 0.28f : 0.0f;
    e.tusks = level >= 20;
    e.pauldrons = level >= 30;
    // Integer division adds a spike every 15 levels: 1 at 25, 2 at 40, 3 at 55, 4 at 70 and 5 at
    // 85.
    e.spikes = level >= 25 ? 1 + (level - 25) / 15 : 0;
    // The same stepping every 13 levels: 1 at 60, 2 at 73, 3 at 86 and 4 at 99.
    e.skulls = level >= 60 ? 1 + (level - 60) / 13 : 0;
    e.cape = level >= 70;
    e.crown = level >= 90;
    e.weapon = level < 20 ? 0 : (level < 50 ? 1 : 2);
    // A strength for glow, not an opacity: it passes 1, being 0.6 at level 40, 1.6 at level 80 and
    // about 2.08 at level 99. Zero tells drawEnemy to skip the aura picture altogether.
    e.auraStrength = level >= 40 ? 0.6f + static_cast<float>(level - 40) / 40.0f : 0.0f;
    e.flames = level >= 80;
    return e;
}

// Widens the body about its centre line.
Vec2 widen(Vec2 p, float bulk) { return Vec2{64.0f + (p.x - 64.0f) * bulk, p.y}; }

// Paints the weapon through the hand along one axis, with the butt 12 units behind the hand and
// the tip 40, 50 or 60 units ahead according to weapon. drawFigure calls it before painting the
// front arm, so that the fist closes over the grip.
void drawWeapon(Image& img, const DesignSpace& ds, const EnemyLook& e, Vec2 hand) {
    using namespace palette;
    const float reach = 40.0f + 10.0f * static_cast<float>(e.weapon);
    // Up and to the left, as y grows downward. It has to be unit length because the distances
    // below are multiplied by it directly.
    const Vec2 dir = normalize(Vec2{-0.55f, -1.0f});
    const Vec2 butt = hand - dir * 12.0f, tip = hand + dir * reach;
    if (e.weapon == 0) {
        drawLimb(img, ds, butt, tip, 2.6f, 5.5f, mottled(solid(wood), 0.3f, 4.0f, 3u));
        // Three studs at 0.6, 0.75 and 0.9 of the way from hand to tip, pushed 4 units off the
        // axis so they sit near one side of the club.
        for (int i = 0; i < 3; ++i) {
            fill(img, circle(ds(lerp(hand, tip, 0.6f + 0.15f * static_cast<float>(i)) + perp(dir) * 4.0f), ds(1.6f)), iron);
        }
        return;
    }
    // The grip ends 10 units past the hand. A broad blade starts at 8 and so covers its end; a
    // glaive's blade starts at 26, and the second limb at the end of this function bridges the
    // gap.
    drawLimb(img, ds, butt, hand + dir * 10.0f, 2.2f, 2.2f, solid(e.weapon == 2 ? woodDeep : ink));
    const Vec2 bladeBase = hand + dir * (e.weapon == 2 ? 26.0f : 8.0f);
    const Vec2 side = perp(dir);
    const float w = e.weapon == 2 ? 9.0f : 7.0f;
    // The outline goes from the back of the base, up the nine edge points and over to the back of
    // the tip. Keeping that order stops the polygon from crossing itself. For the glaive, w is 9,
    // so the edge lies 6.3 units out at the base, about 10.8 just past the middle and about 7.7 at
    // the tip.
    std::vector<Vec2> blade{ds(bladeBase - side * 2.5f)};
    for (int i = 0; i <= 8; ++i) {
        // Back straight, edge bellying out toward a clipped point.
        const float k = static_cast<float>(i) / 8.0f;
        blade.push_back(ds(lerp(bladeBase, tip, k) + side * (w * (0.7f + 0.5f * std::sin(k * kPi * 0.9f)))));
    }
    blade.push_back(ds(tip - side * 2.5f));
    fill(img, polygon(blade), linear(ds(bladeBase - side * 2.5f), ds(bladeBase + side * w * 1.2f),
                                     {{0.0f, lighten(steel, 0.5f)}, {0.4f, steel}, {1.0f, shade(iron, 0.3f)}}));
    fill(img, capsule(ds(bladeBase + side * 0.5f), ds(tip - side * 0.5f), ds(0.7f)), withAlpha(shade(iron, 0.5f), 0.8f));
    fill(img, box(ds(bladeBase), Vec2{ds(2.0f), ds(w)}, ds(1.0f), std::atan2(dir.y, dir.x)), e.metal);
    if (e.weapon == 2) {
        drawLimb(img, ds, hand + dir * 10.0f, bladeBase, 2.2f, 2.2f, solid(woodDeep));
        fill(img, circle(ds(bladeBase - dir * 3.0f), ds(3.0f)), cinnabar);
    }
}

// Called before the skull disc is filled. The roots lie about 10 to 11 units from the head's
// centre, inside the disc's radius of at least 12.5, so the head hides where the horns begin.
void drawHorns(Image& img, const DesignSpace& ds, const EnemyLook& e, Vec2 head) {
    const Rgba bone = lighten(palette::paperShade, 0.1f), tipColor = shade(e.skin, 0.6f);
    const int pairs = e.level >= 50 ? 2 : 1;
    for (int pair = 0; pair < pairs; ++pair) {
        // From level 50 a second pair at half length sits 4 units further out and 4 lower. At
        // level 50 the lengths are 19.2 and 9.6.
        const float len = e.horn * (pair == 0 ? 1.0f : 0.5f);
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 root = head + Vec2{side * (6.0f + 4.0f * static_cast<float>(pair)), -8.0f + 4.0f * static_cast<float>(pair)};
            // The extra 3 units go the same way on both sides, so the horns sweep back from a face
            // that looks left. With a length of 20 the tips land 8 units left and 14 units right
            // of their roots.
            const Vec2 tip = root + Vec2{side * len * 0.55f + 3.0f, -len};
            BrushStyle style;
            style.width = ds(3.2f + len * 0.08f);
            style.taper = Taper{1.0f, 0.15f, 0.1f};
            style.rough = 0.3f;
            stroke(img, curve(ds(root), ds(root + Vec2{side * len * 0.6f, -len * 0.3f}), ds(tip)),
                   linear(ds(root), ds(tip), {{0.0f, bone}, {1.0f, tipColor}}), style);
        }
    }
}

// Paints the head from back to front: horns, skull, eyes and brows, then either hat and mask or
// mouth, tusks and crown. The hat branch returns early, so whatever is added after it will not
// show on the hatted levels below 10.
void drawHead(Image& img, const DesignSpace& ds, const EnemyLook& e, Vec2 head) {
    using namespace palette;
    // The head takes half of the body's widening: at a bulk of 1.35 its radius is 12.5 * 1.175,
    // about 14.7, so high levels look heavy-bodied rather than swollen all over.
    const float r = 12.5f * (1.0f + (e.bulk - 1.0f) * 0.5f);
    if (e.horn > 0.0f) {
        drawHorns(img, ds, e, head);
    }
    fill(img, circle(ds(head), ds(r)), radial(ds(head + Vec2{-4.0f, -4.0f}), ds(r * 1.4f), {{0.0f, lighten(e.skin, 0.15f)}, {1.0f, shade(e.skin, 0.35f)}}));
    // Angry slanted eyes under a heavy V brow, turned left.
    for (const float x : {-8.0f, -1.0f}) {
        // Mirrors the slant between the two eyes. The left brow runs from 4.5 units above the
        // eye's centre at its outer end to 1.5 at the inner one, and the right brow does the
        // reverse, which makes the V.
        const float inward = x < -4.0f ? 1.0f : -1.0f;
        const Vec2 c = head + Vec2{x, 0.5f};
        // The halo goes under the eye so the eye keeps its solid colour, and it fades to zero
        // alpha at its own radius so no rim shows.
        if (e.level >= 30) {
            fill(img, circle(ds(c), ds(5.5f)), radial(ds(c), ds(5.5f), {{0.0f, withAlpha(e.eyes, 0.7f)}, {1.0f, withAlpha(e.eyes, 0.0f)}}));
        }
        fill(img, polygon({ds(c + Vec2{-3.0f, -1.0f * inward}), ds(c + Vec2{3.0f, 1.0f * inward}), ds(c + Vec2{2.0f, 2.2f}), ds(c + Vec2{-2.0f, 2.2f})}),
             e.eyes);
        fill(img, capsule(ds(c + Vec2{-3.8f, -3.0f - 1.5f * inward}), ds(c + Vec2{3.8f, -3.0f + 1.5f * inward}), ds(1.4f)), shade(e.skin, 0.7f));
    }
    if (e.hat) {
        // Straw rain hat and a cloth mask: an outlaw, not yet a demon.
        fill(img, polygon({ds(head + Vec2{-24.0f, -4.0f}), ds(head + Vec2{0.0f, -20.0f}), ds(head + Vec2{24.0f, -4.0f})}),
             mottled(linear(ds(head + Vec2{0.0f, -20.0f}), ds(head + Vec2{0.0f, -4.0f}), {{0.0f, hex(0xD8B878)}, {1.0f, hex(0x9C7A44)}}), 0.2f, 3.0f, 5u));
        fill(img, capsule(ds(head + Vec2{-24.0f, -4.0f}), ds(head + Vec2{24.0f, -4.0f}), ds(1.5f)), hex(0x7C5A2C));
        // Cutting the cloth by a circle half a unit larger than the skull makes it follow the jaw
        // and cover the skin's edge there.
        fill(img, intersect(circle(ds(head), ds(r + 0.5f)), box(ds(head + Vec2{0.0f, 9.0f}), Vec2{ds(16.0f), ds(6.0f)})), inkSoft);
        return;
    }
    fill(img, capsule(ds(head + Vec2{-10.0f, 7.0f}), ds(head + Vec2{1.0f, 7.5f}), ds(1.8f)), ink);
    if (e.tusks) {
        for (const float x : {-9.0f, -1.0f}) {
            fill(img, taper(ds(head + Vec2{x, 6.5f}), ds(head + Vec2{x - 0.5f, 1.5f}), ds(1.6f), ds(0.3f)), paper);
        }
    }
    if (e.crown) {
        // Bases are 5 units wide but 4.5 apart, so the five points overlap into one band. They
        // start 2 units below the top of the skull, and the middle point is 11 units tall against
        // 7 for the others.
        for (int i = -2; i <= 2; ++i) {
            const Vec2 base = head + Vec2{static_cast<float>(i) * 4.5f, -r + 2.0f};
            fill(img, polygon({ds(base + Vec2{-2.5f, 0.0f}), ds(base + Vec2{0.0f, -7.0f - (i == 0 ? 4.0f : 0.0f)}), ds(base + Vec2{2.5f, 0.0f})}), gold);
        }
        fill(img, circle(ds(head + Vec2{0.0f, -r - 1.0f}), ds(2.0f)), cinnabar);
    }
}

// Paints one enemy without its aura, in strict back-to-front order: cape, far leg and arm, torso,
// skirt, belt, near leg, weapon, near arm, pauldrons, head. Moving a step changes what covers
// what.
Image drawFigure(const EnemyLook& e) {
    using namespace palette;
    Image img(e.size, e.size);
    const float s = static_cast<float>(e.size);
    // Shrinks the 128-unit design box to 0.78 of the picture, leaving room for weapon, horns and
    // aura. The 0.11 offset centres it, as (1 - 0.78) / 2 = 0.11, and the vertical offset puts
    // design y = 116 at 0.96 of the height. At 128 pixels the offset is about (14.1, 32.4), and y
    // = 116 lands at 122.9.
    const DesignSpace ds{0.78f * s / 128.0f, Vec2{0.11f * s, 0.96f * s - 116.0f * 0.78f * s / 128.0f}};
    Pose p = idlePose(0.0f);
    // Set before the widening loop so that the raised weapon hand moves outward with its shoulder.
    p.handFront = Vec2{42.0f, 78.0f};
    // The head is left out, since drawHead scales its own radius. With a bulk of 1.35 the front
    // shoulder moves from x = 50 to 45.1.
    for (Vec2* v : {&p.neck, &p.shoulderFront, &p.shoulderBack, &p.handFront, &p.handBack, &p.hip, &p.footFront, &p.footBack}) {
        *v = widen(*v, e.bulk);
    }
    const float b = e.bulk;
    const Rgba robeDark = shade(e.robe, 0.35f);
    if (e.cape) {
        BrushStyle cape;
        cape.width = ds(20.0f * b);
        cape.taper = Taper{0.7f, 0.3f, 1.2f};
        cape.dry = 0.5f;
        cape.bristles = 5.0f;
        cape.seed = static_cast<std::uint32_t>(e.level);
        stroke(img, curve(ds(p.neck + Vec2{6.0f, 4.0f}), ds(p.neck + Vec2{22.0f, 30.0f}), ds(p.hip + Vec2{24.0f, 30.0f})),
               solid(shade(cinnabarDeep, 0.2f)), cape);
    }
    drawLimb(img, ds, p.hip + Vec2{7.0f * b, 0.0f}, p.footBack, 7.5f * b, 5.0f * b, solid(shade(robeDark, 0.3f)));
    fill(img, ellipse(ds(p.footBack + Vec2{-3.0f, 1.0f}), ds(7.5f * b), ds(3.6f)), ink);
    drawLimb(img, ds, p.shoulderBack, p.handBack, 6.5f * b, 5.5f * b, solid(shade(e.skin, 0.35f)));
    fill(img, circle(ds(p.handBack), ds(4.2f * b)), shade(e.skin, 0.4f));
    // Torso and skirt share these two corners, so they meet without a gap. The hip lies on the
    // centre line and does not move in widen, which is why the offsets are scaled by b here.
    const Vec2 waistL = p.hip + Vec2{-13.0f * b, -2.0f}, waistR = p.hip + Vec2{13.0f * b, -2.0f};
    // Open robe over a bare chest; the skirt hem is torn with a noisy edge.
    fill(img, polygon({ds(p.shoulderFront + Vec2{-3.0f, -3.0f}), ds(p.shoulderBack + Vec2{3.0f, -3.0f}), ds(waistR), ds(waistL)}),
         linear(ds(p.shoulderFront), ds(p.shoulderBack), {{0.0f, lighten(e.robe, 0.1f)}, {1.0f, robeDark}}));
    if (!e.hat) {
        fill(img, polygon({ds(p.neck + Vec2{-7.0f * b, -2.0f}), ds(p.neck + Vec2{5.0f * b, -2.0f}), ds(p.hip + Vec2{-1.0f, -4.0f})}),
             linear(ds(p.neck), ds(p.hip), {{0.0f, e.skin}, {1.0f, shade(e.skin, 0.3f)}}));
    }
    fill(img, polygon({ds(waistL), ds(waistR), ds(p.hip + Vec2{17.0f * b, 20.0f}), ds(p.hip + Vec2{-19.0f * b, 20.0f})}),
         linear(ds(waistL), ds(p.hip + Vec2{0.0f, 20.0f}), {{0.0f, e.robe}, {1.0f, robeDark}}),
         Edge{1.0f, ds(1.5f), ds(3.0f), static_cast<std::uint32_t>(e.level) + 9u});
    fill(img, box(ds(p.hip + Vec2{0.0f, -3.0f}), Vec2{ds(14.0f * b), ds(3.5f)}, ds(1.5f)), e.level >= 60 ? gold : woodDeep);
    for (int i = 0; i < e.skulls; ++i) {
        // Centres the row on the belt whatever the count: four skulls sit at -12, -4, 4 and 12
        // units, a single one at 0. The result is already in pixels, so the eye offsets below must
        // go through ds as plain lengths.
        const Vec2 c = ds(p.hip + Vec2{(static_cast<float>(i) - (static_cast<float>(e.skulls) - 1.0f) * 0.5f) * 8.0f, 1.0f});
        fill(img, circle(c, ds(3.2f)), paper);
        fill(img, circle(c + Vec2{-ds(1.2f), 0.0f}, ds(0.9f)), ink);
        fill(img, circle(c + Vec2{ds(1.2f), 0.0f}, ds(0.9f)), ink);
    }
    drawLimb(img, ds, p.hip + Vec2{-7.0f * b, 2.0f}, p.footFront, 8.0f * b, 5.2f * b, solid(shade(robeDark, 0.15f)));
    fill(img, ellipse(ds(p.footFront + Vec2{-3.0f, 1.0f}), ds(8.0f * b), ds(3.8f)), ink);
    drawWeapon(img, ds, e, p.handFront);
    drawLimb(img, ds, p.shoulderFront, p.handFront, 7.0f * b, 6.0f * b, solid(e.skin));
    fill(img, circle(ds(p.handFront), ds(4.6f * b)), shade(e.skin, 0.1f));
    if (e.pauldrons) {
        // Far shoulder first, so the near pauldron overlaps it where they meet.
        for (const Vec2 sh : {p.shoulderBack, p.shoulderFront}) {
            fill(img, ellipse(ds(sh + Vec2{0.0f, -2.0f}), ds(9.0f * b), ds(6.5f)),
                 linear(ds(sh + Vec2{0.0f, -8.0f}), ds(sh + Vec2{0.0f, 4.0f}), {{0.0f, lighten(e.metal, 0.4f)}, {1.0f, shade(e.metal, 0.5f)}}));
            for (int i = 0; i < e.spikes; ++i) {
                // Centred like the skulls, 5 units apart. The tip leans out by a further 0.3 of
                // the offset, so five spikes at -10 to 10 fan by up to 3 units each way.
                const float off = (static_cast<float>(i) - (static_cast<float>(e.spikes) - 1.0f) * 0.5f) * 5.0f;
                const Vec2 base = sh + Vec2{off, -6.0f};
                fill(img, polygon({ds(base + Vec2{-2.2f, 0.0f}), ds(base + Vec2{off * 0.3f, -7.0f}), ds(base + Vec2{2.2f, 0.0f})}), paper);
            }
        }
    }
    // A bulkier body lets the head sink by up to 1.4 units, into the shoulders.
    drawHead(img, ds, e, p.head + Vec2{0.0f, (b - 1.0f) * 4.0f});
    // Comes last so that the line follows the finished silhouette. The floor of 2 pixels matters
    // for small pictures: at 128 pixels ds(2.2) is only about 1.7.
    outline(img, ink, std::max(2.0f, ds(2.2f)));
    return img;
}

// Levels without an aura return the bare figure. The others get a second picture of the same size,
// filled in a fixed order: flames, figure on top, then a glow.
Image drawEnemy(int level) {
    const EnemyLook e = lookFor(level);
    Image figure = drawFigure(e);
    if (e.auraStrength <= 0.0f) {
        return figure;
    }
    Image img(e.size, e.size);
    if (e.flames) {
        // Licks of flame rising behind the body.
        Rng rng(static_cast<std::uint64_t>(level));
        const float s = static_cast<float>(e.size);
        for (int i = 0; i < 9; ++i) {
            // Fractions of the picture, so flames scale with its size. The highest a tip can reach
            // is 0.6 - 0.5 = 0.1 of the height from the top, which keeps it inside the picture.
            const float x = s * rng.range(0.2f, 0.8f), base = s * rng.range(0.6f, 0.92f), h = s * rng.range(0.25f, 0.5f);
            BrushStyle flame;
            flame.width = s * 0.05f;
            flame.taper = Taper{1.0f, 0.2f, 0.05f};
            flame.dry = 0.3f;
            flame.seed = rng.next();
            stroke(img, curve(Vec2{x, base}, Vec2{x + s * rng.range(-0.08f, 0.08f), base - h * 0.5f}, Vec2{x + s * rng.range(-0.1f, 0.1f), base - h}),
                   linear(Vec2{x, base}, Vec2{x, base - h}, {{0.0f, withAlpha(e.aura, 0.9f)}, {1.0f, withAlpha(palette::flame, 0.3f)}}), flame);
        }
    }
    // Both pictures have the same size, so placing the figure at the middle keeps every part where
    // drawFigure put it.
    composite(img, figure, Placement{Vec2{static_cast<float>(e.size) * 0.5f, static_cast<float>(e.size) * 0.5f}});
    // Applied after compositing so that flames and figure share one glow.
    glow(img, e.aura, static_cast<float>(e.size) * 0.035f, e.auraStrength);
    return img;
}

}  // namespace

// Registers a drawing callback for each level, top level included. The level is captured by value,
// so a callback does not depend on the loop variable after its iteration ends.
void addEnemyPictures(Catalog& catalog) {
    for (int level = 0; level <= kTopLevel; ++level) {
        catalog.addPicture(ResourcePaths::EnemyPicture(level), [level] { return drawEnemy(level); });
    }
}

}  // namespace assetgen
