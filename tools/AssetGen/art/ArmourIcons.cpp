// Armour icons "美术资源/ZBicon/装备/<kind>/<tier>": fabric takes the tier's
// tassel colour, metal its trim, so the tier reads even when tinted by grade.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/TierLook.h"
#include "art/Trimmings.h"
#include "core/Brush.h"
#include "core/Fill.h"
#include "core/Palette.h"
#include "core/ResourcePaths.h"
#include "gen/Catalog.h"
#include "gen/Families.h"

namespace assetgen {

namespace {

constexpr int kIcon = kEquipmentIconSize;

// Used by the helmet flaps and the robe; belt and boots derive their own colours from the tassel
// instead.
Rgba fabricOf(const TierLook& look) { return shade(look.tassel, 0.1f); }

// The gradient is fixed in icon coordinates, not fitted to the shape being filled, so separately
// drawn panels look lit by one light from the upper left. The seed varies the mottling from panel
// to panel.
Paint clothPaint(Rgba fabric, std::uint32_t seed) {
    return mottled(linear(Vec2{20.0f, 20.0f}, Vec2{108.0f, 108.0f}, {{0.0f, lighten(fabric, 0.25f)}, {1.0f, shade(fabric, 0.35f)}}),
                   0.18f, 9.0f, seed);
}

void fold(Image& img, std::vector<Vec2> path, Rgba fabric) {
    BrushStyle style;
    style.width = 1.8f;
    style.taper = Taper{0.3f, 0.3f, 0.05f};
    stroke(img, path, solid(withAlpha(shade(fabric, 0.5f), 0.7f)), style);
}

// Spaces the studs evenly with one on each end: four fall at 0, 1/3, 2/3 and 1. A single stud goes
// to the middle, which also avoids dividing zero by zero.
void studs(Image& img, Vec2 from, Vec2 to, int count, Rgba metal) {
    for (int i = 0; i < count; ++i) {
        const float t = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
        // The sheen is anchored to the start of the row and runs straight down, so it suits a
        // level row like the helmet's.
        fill(img, circle(lerp(from, to, t), 2.6f), metalSheen(from, from + Vec2{0.0f, 5.0f}, metal, shade(metal, 0.4f)));
    }
}

void drawHelmet(Image& img, const TierLook& look) {
    const Vec2 c{64.0f, 66.0f};
    // Lamellar flaps first so the dome overlaps them.
    for (const float side : {-1.0f, 1.0f}) {
        // Mirrors a point about the helmet's centre line, so one set of coordinates draws both
        // flaps: at(18, 6) is (82, 72) on the right and (46, 72) on the left.
        const auto at = [&](float x, float y) { return Vec2{c.x + side * x, c.y + y}; };
        fill(img, polygon({at(18.0f, 6.0f), at(36.0f, 6.0f), at(38.0f, 34.0f), at(22.0f, 40.0f)}), clothPaint(fabricOf(look), 3u));
        for (float y = 14.0f; y < 38.0f; y += 7.0f) {
            fill(img, capsule(at(21.0f, y), at(36.0f, y - 1.0f), 0.9f), withAlpha(shade(fabricOf(look), 0.5f), 0.8f));
        }
    }
    // The box cuts the ellipse off at y = 68, leaving a dome with a flat base. The brow band drawn
    // below spans y = 62 to 74 and hides the cut, so the two must move together.
    const Shape dome = intersect(ellipse(c + Vec2{0.0f, -2.0f}, 34.0f, 36.0f), box(c + Vec2{0.0f, -22.0f}, Vec2{40.0f, 24.0f}));
    fill(img, dome, metalSheen(c + Vec2{-30.0f, -30.0f}, c + Vec2{30.0f, 10.0f}, look.metal, look.metalDark));
    fill(img, capsule(c + Vec2{0.0f, -36.0f}, c + Vec2{0.0f, -4.0f}, 2.0f), withAlpha(look.trim, 0.9f));
    fill(img, box(c + Vec2{0.0f, 2.0f}, Vec2{38.0f, 6.0f}, 4.0f), metalSheen(c + Vec2{0.0f, -4.0f}, c + Vec2{0.0f, 8.0f}, look.trim, shade(look.trim, 0.45f)));
    // The count is even, which keeps the middle of the band free for the gem. With one ornament
    // the four studs sit at x = 34, 54, 74 and 94, and the gem at 64.
    studs(img, c + Vec2{-30.0f, 2.0f}, c + Vec2{30.0f, 2.0f}, 2 + look.ornaments * 2, look.metal);
    fill(img, taper(c + Vec2{0.0f, -36.0f}, c + Vec2{0.0f, -50.0f}, 4.0f, 1.0f), look.trim);
    BrushStyle plume;
    plume.width = 7.0f;
    plume.dry = 0.45f;
    plume.taper = Taper{0.5f, 0.25f, 0.1f};
    plume.seed = 5u;
    stroke(img, curve(c + Vec2{0.0f, -50.0f}, c + Vec2{18.0f, -62.0f}, c + Vec2{34.0f, -58.0f}, c + Vec2{46.0f, -40.0f}),
           solid(look.tassel), plume);
    // The other four pieces use the same threshold, so a set gains its gems together at tier 2.
    if (look.tier >= 2) {
        drawGem(img, c + Vec2{0.0f, 2.0f}, 5.0f, look.gem);
    }
    if (look.ornaments >= 1) {
        for (const float side : {-1.0f, 1.0f}) {
            BrushStyle wing;
            wing.width = 3.2f;
            wing.taper = Taper{0.9f, 0.2f, 0.1f};
            stroke(img, curve(c + Vec2{side * 26.0f, -8.0f}, c + Vec2{side * 42.0f, -18.0f}, c + Vec2{side * 44.0f, -34.0f},
                              c + Vec2{side * 34.0f, -40.0f}),
                   solid(look.trim), wing);
        }
    }
}

void drawRobe(Image& img, const TierLook& look) {
    const Rgba fabric = fabricOf(look);
    for (const float side : {-1.0f, 1.0f}) {
        const auto at = [&](float x, float y) { return Vec2{64.0f + side * x, y}; };
        // Sleeves go down before the body, which then covers their inner ends at the shoulder. The
        // darker cloth keeps them apart from it.
        fill(img, polygon({at(22.0f, 30.0f), at(50.0f, 62.0f), at(46.0f, 80.0f), at(36.0f, 84.0f), at(14.0f, 46.0f)}),
             clothPaint(shade(fabric, 0.12f), 4u));
        fill(img, capsule(at(40.0f, 78.0f), at(48.0f, 74.0f), 4.0f), look.trim);
    }
    fill(img, polygon({{44.0f, 24.0f}, {84.0f, 24.0f}, {92.0f, 110.0f}, {36.0f, 110.0f}}), clothPaint(fabric, 6u));
    fold(img, curve(Vec2{54.0f, 80.0f}, Vec2{50.0f, 96.0f}, Vec2{48.0f, 108.0f}), fabric);
    fold(img, curve(Vec2{76.0f, 82.0f}, Vec2{80.0f, 96.0f}, Vec2{82.0f, 108.0f}), fabric);
    fill(img, box(Vec2{64.0f, 107.0f}, Vec2{28.0f, 4.0f}, 1.5f), look.trim);
    // Crossed collar, left over right.
    fill(img, polygon({{52.0f, 22.0f}, {60.0f, 22.0f}, {76.0f, 62.0f}, {68.0f, 66.0f}}), palette::paper);
    fill(img, polygon({{68.0f, 22.0f}, {76.0f, 22.0f}, {62.0f, 66.0f}, {54.0f, 60.0f}}), lighten(palette::paper, 0.3f));
    fill(img, capsule(Vec2{76.0f, 22.0f}, Vec2{58.0f, 63.0f}, 1.2f), look.trim);
    // The sash follows the collar because it has to cover the lower ends of the crossed bands,
    // which run down to y = 66.
    fill(img, box(Vec2{64.0f, 68.0f}, Vec2{26.0f, 6.0f}, 2.0f), metalSheen(Vec2{64.0f, 62.0f}, Vec2{64.0f, 74.0f}, look.trim, shade(look.trim, 0.5f)));
    if (look.tier >= 2) {
        drawGem(img, Vec2{64.0f, 68.0f}, 4.0f, look.gem);
    }
    if (look.tier >= 4) {
        for (const float side : {-1.0f, 1.0f}) {
            fill(img, ellipse(Vec2{64.0f + side * 22.0f, 30.0f}, 12.0f, 8.0f, side * 0.5f),
                 metalSheen(Vec2{50.0f, 22.0f}, Vec2{50.0f, 38.0f}, look.metal, look.metalDark));
        }
    }
    for (int i = 0; i < look.ornaments; ++i) {
        // Cloud curls embroidered on the skirt.
        const Vec2 c{50.0f + 14.0f * static_cast<float>(i), 92.0f + (i % 2 ? -4.0f : 0.0f)};
        BrushStyle curl;
        curl.width = 1.6f;
        stroke(img, arc(c, 4.0f, 0.0f, kTau * 0.8f, 16), solid(look.trim), curl);
    }
}

void drawNecklace(Image& img, const TierLook& look) {
    const int beads = 15;
    const Rgba bead = look.tier <= 2 ? palette::wood : look.trim;
    for (int i = 0; i < beads; ++i) {
        // Runs from 9 to 171 degrees. Since y grows downward the beads hang in a U that stays open
        // at the top, and the middle one, i = 7, lands at (64, 76), where the pendant's cord
        // begins.
        const float t = kPi * (0.05f + 0.9f * static_cast<float>(i) / static_cast<float>(beads - 1));
        const Vec2 p{64.0f + 40.0f * std::cos(t), 30.0f + 46.0f * std::sin(t)};
        // Picks beads 3, 7 and 11, which lie symmetrically among 15 with one at the very bottom.
        // Another bead count would need another rule to stay balanced.
        const bool spacer = i % 4 == 3;
        const float r = spacer ? 4.0f : 5.2f;
        const Rgba col = spacer ? look.gem : bead;
        fill(img, circle(p, r), radial(p + Vec2{-1.5f, -1.5f}, r * 1.4f, {{0.0f, lighten(col, 0.5f)}, {1.0f, shade(col, 0.45f)}}));
    }
    const Vec2 pendant{64.0f, 92.0f};
    fill(img, capsule(Vec2{64.0f, 76.0f}, pendant, 1.5f), palette::gold);
    fill(img, ring(pendant, 11.0f, 9.0f),
         radial(pendant + Vec2{-4.0f, -4.0f}, 20.0f, {{0.0f, lighten(palette::jade, 0.5f)}, {1.0f, palette::jadeDeep}}));
    fill(img, ring(pendant, 11.0f, 1.2f), withAlpha(palette::white, 0.35f));
    if (look.tier >= 2) {
        drawGem(img, pendant, 5.0f, look.gem);
    }
    for (int i = 0; i < look.ornaments; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        // Ornaments alternate left and right. The integer division gives a pair the same height: 0
        // and 1 sit at y = 86, then 2 and 3 at y = 81.
        fill(img, circle(pendant + Vec2{side * 18.0f, -6.0f - 5.0f * static_cast<float>(i / 2)}, 3.0f), look.trim);
    }
}

void drawBelt(Image& img, const TierLook& look) {
    const std::vector<Vec2> band = curve(Vec2{12.0f, 52.0f}, Vec2{64.0f, 76.0f}, Vec2{116.0f, 52.0f});
    BrushStyle leather;
    leather.width = 10.0f;
    leather.taper = Taper{0.8f, 0.2f, 0.8f};
    leather.rough = 0.4f;
    stroke(img, band, mottled(solid(look.tier >= 5 ? shade(look.tassel, 0.35f) : palette::woodDeep), 0.2f, 6.0f, 8u), leather);
    BrushStyle stitch;
    stitch.width = 0.9f;
    stitch.taper = Taper{1.0f, 0.1f, 1.0f};
    for (const float off : {-6.5f, 6.5f}) {
        std::vector<Vec2> line;
        for (const Vec2 p : band) {
            line.push_back(p + Vec2{0.0f, off});
        }
        stroke(img, line, solid(withAlpha(look.trim, 0.8f)), stitch);
    }
    const int plaques = 2 + look.ornaments;
    for (int i = 0; i < plaques; ++i) {
        // Spreads the plaques from 0.12 to 0.88 of the band and skips one that would fall behind
        // the buckle. Three give 0.12, 0.5 and 0.88, so the middle one is dropped; four give 0.37
        // and 0.63 inside, just far enough out to stay. The base count of two keeps the divisor
        // from being zero.
        const float t = 0.12f + 0.76f * static_cast<float>(i) / static_cast<float>(plaques - 1);
        if (std::fabs(t - 0.5f) < 0.12f) {
            continue;
        }
        const Vec2 p = band[static_cast<std::size_t>(t * static_cast<float>(band.size() - 1))];
        fill(img, box(p, Vec2{4.0f, 6.0f}, 1.5f), metalSheen(p - Vec2{0.0f, 6.0f}, p + Vec2{0.0f, 6.0f}, look.trim, shade(look.trim, 0.5f)));
    }
    for (const float x : {46.0f, 82.0f}) {
        // The tassels hang just outside the buckle, which spans x = 47 to 81, and lean away from
        // each other. Using x as the seed gives them different strands.
        drawTassel(img, Vec2{x, 70.0f}, 22.0f, x < 64.0f ? -3.0f : 3.0f, look.tassel, static_cast<std::uint32_t>(x));
    }
    const Vec2 buckle{64.0f, 64.0f};
    fill(img, box(buckle, Vec2{17.0f, 14.0f}, 5.0f), metalSheen(buckle - Vec2{10.0f, 14.0f}, buckle + Vec2{10.0f, 14.0f}, look.trim, shade(look.trim, 0.5f)));
    fill(img, ring(buckle, 8.0f, 2.0f), shade(look.trim, 0.4f));
    if (look.tier >= 2) {
        drawGem(img, buckle, 5.5f, look.gem);
    }
}

void drawBoots(Image& img, const TierLook& look) {
    const Rgba fabric = mix(palette::ink, look.tassel, 0.5f);
    fill(img, polygon({{56.0f, 18.0f}, {90.0f, 18.0f}, {90.0f, 86.0f}, {97.0f, 98.0f}, {95.0f, 104.0f}, {24.0f, 104.0f},
                       {12.0f, 86.0f}, {24.0f, 90.0f}, {44.0f, 84.0f}, {56.0f, 66.0f}}),
         mottled(linear(Vec2{50.0f, 18.0f}, Vec2{90.0f, 60.0f}, {{0.0f, lighten(fabric, 0.2f)}, {1.0f, shade(fabric, 0.3f)}}),
                 0.08f, 12.0f, 9u));
    fold(img, curve(Vec2{60.0f, 60.0f}, Vec2{66.0f, 74.0f}, Vec2{64.0f, 90.0f}), fabric);
    fill(img, capsule(Vec2{20.0f, 104.0f}, Vec2{96.0f, 104.0f}, 4.5f), palette::paper);
    fill(img, capsule(Vec2{20.0f, 107.0f}, Vec2{96.0f, 107.0f}, 1.5f), palette::paperShade);
    // The cuff is 5 px wider than the shaft on either side and hides its straight top edge at y =
    // 18.
    fill(img, box(Vec2{73.0f, 22.0f}, Vec2{22.0f, 7.0f}, 2.5f), metalSheen(Vec2{73.0f, 15.0f}, Vec2{73.0f, 29.0f}, look.trim, shade(look.trim, 0.5f)));
    BrushStyle cloud;
    cloud.width = 2.0f;
    stroke(img, curve(Vec2{30.0f, 96.0f}, Vec2{40.0f, 86.0f}, Vec2{52.0f, 98.0f}, Vec2{64.0f, 88.0f}), solid(look.trim), cloud);
    for (int i = 0; i < look.ornaments; ++i) {
        // The curls step down the shaft at x = 70, 78 and 86. The third already touches the
        // shaft's edge at x = 90, so more than three would leave the cloth.
        stroke(img, arc(Vec2{70.0f + 8.0f * static_cast<float>(i), 50.0f + 10.0f * static_cast<float>(i)}, 4.0f, 0.0f, kTau * 0.75f, 14),
               solid(look.trim), cloud);
    }
    if (look.tier >= 2) {
        drawGem(img, Vec2{73.0f, 22.0f}, 4.5f, look.gem);
    }
}

}  // namespace

void addArmourIcons(Catalog& catalog) {
    // A new piece needs one more pair here: its name and a drawer with this signature. The drawers
    // use fixed coordinates laid out around x = 64, which do not scale with the canvas.
    const std::vector<EquipmentKind> kinds{
        {"头盔", drawHelmet}, {"衣服", drawRobe}, {"项链", drawNecklace}, {"腰带", drawBelt}, {"靴子", drawBoots}};
    addEquipmentIcons(catalog, ResourcePaths::kArmourIcons, kinds);
}

}  // namespace assetgen
