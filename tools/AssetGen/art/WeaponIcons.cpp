// Weapon icons "美术资源/ZBicon/武器/<kind>/<tier>"; the same picture is drawn
// in the hero's hand, so weapons lie on the diagonal, grip at the lower left.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/Axis.h"
#include "art/TierLook.h"
#include "art/Trimmings.h"
#include "core/Brush.h"
#include "core/Effects.h"
#include "core/Fill.h"
#include "core/Palette.h"
#include "core/ResourcePaths.h"
#include "gen/Catalog.h"
#include "gen/Families.h"

namespace assetgen {

namespace {

constexpr int kIcon = kEquipmentIconSize;
// Shared by the sword and the sabre, about 119 pixels long. Positions along it are in pixels from
// the grip end.
const Axis kDiagonal{{28.0f, 96.0f}, {112.0f, 12.0f}};

// Sheen that runs from one edge of a part to the other at a given point on the axis. The half
// width should match the part's own, so that the light and dark ends fall on its edges.
Paint metalAcross(const Axis& axis, float along, float half, Rgba metal, Rgba dark) {
    return metalSheen(axis.at(along, -half), axis.at(along, half), metal, dark);
}

void drawJian(Image& img, const TierLook& look) {
    const Axis& a = kDiagonal;
    const float bladeFrom = 36.0f, bladeTo = a.length() - 4.0f;
    fill(img, polygon({a.at(bladeFrom, -6.0f), a.at(bladeTo - 10.0f, -5.0f), a.at(bladeTo, 0.0f), a.at(bladeTo - 10.0f, 5.0f),
                       a.at(bladeFrom, 6.0f)}),
         metalAcross(a, bladeFrom, 6.0f, look.metal, look.metalDark));
    fill(img, capsule(a.at(bladeFrom + 2.0f), a.at(bladeTo - 8.0f), 0.8f), withAlpha(look.metalDark, 0.8f));
    // The grip ends at 31 and the blade starts at 36. The guard drawn next spans about 29.8 to
    // 36.2 and hides the gap, so moving one of the three means checking the others.
    drawWrappedGrip(img, a, 8.0f, 31.0f, 4.2f, look.tier >= 6 ? palette::cinnabarDeep : palette::woodDeep);
    fill(img, box(a.at(33.0f), Vec2{3.2f, 14.0f + static_cast<float>(look.ornaments)}, 2.5f, a.angle()),
         metalAcross(a, 33.0f, 14.0f, look.trim, shade(look.trim, 0.45f)));
    if (look.tier >= 2) {
        drawGem(img, a.at(33.0f), 3.6f, look.gem);
    }
    for (int i = 0; i < look.ornaments; ++i) {
        // Studs alternate sides and step outward after each pair: offsets -17, 17, then -20. The
        // guard's half length grows by a pixel per ornament to stay close to them.
        fill(img, circle(a.at(33.0f, (i % 2 ? 1.0f : -1.0f) * (17.0f + 3.0f * static_cast<float>(i / 2))), 2.6f), look.trim);
    }
    fill(img, circle(a.at(5.0f), 5.0f), metalAcross(a, 5.0f, 5.0f, look.trim, shade(look.trim, 0.45f)));
    drawTassel(img, a.at(2.0f) + Vec2{0.0f, 3.0f}, 14.0f, -6.0f, look.tassel, 11u);
}

void drawDao(Image& img, const TierLook& look) {
    const Axis& a = kDiagonal;
    const float from = 34.0f, to = a.length() - 2.0f;
    std::vector<Vec2> outlinePts;
    // Straight back, belly swelling toward the tip, clipped point.
    for (int i = 0; i <= 12; ++i) {
        const float s = static_cast<float>(i) / 12.0f;
        // The back is almost straight, moving only from -4.5 at the guard to -6 near the tip.
        outlinePts.push_back(a.at(mix(from, to - 6.0f, s), -4.5f - 1.5f * s));
    }
    outlinePts.push_back(a.at(to, -3.0f));
    // The belly is walked from tip to guard so that the points go once round the blade; in the
    // other direction the outline would cross itself.
    for (int i = 12; i >= 0; --i) {
        const float s = static_cast<float>(i) / 12.0f;
        // The sine term swells the belly from 7 pixels at the guard to nearly 12 about three
        // quarters along, then eases back to about 10 before the point.
        outlinePts.push_back(a.at(mix(from, to - 12.0f, s), 6.0f + 7.0f * std::sin(s * kPi * 0.85f) * s + 1.0f));
    }
    fill(img, polygon(outlinePts), metalAcross(a, from, 10.0f, look.metal, look.metalDark));
    fill(img, capsule(a.at(from + 2.0f, -2.5f), a.at(to - 14.0f, -3.5f), 1.0f), withAlpha(look.metalDark, 0.9f));
    drawWrappedGrip(img, a, 10.0f, 30.0f, 4.4f, palette::ink);
    // The oval guard covers 28 to 36 along the axis, hiding the end of the grip at 30 and the
    // start of the blade at 34.
    fill(img, ellipse(a.at(32.0f), 4.0f, 10.0f + static_cast<float>(look.ornaments), a.angle()), look.trim);
    if (look.tier >= 2) {
        drawGem(img, a.at(32.0f), 3.2f, look.gem);
    }
    fill(img, ring(a.at(4.0f), 5.0f, 2.6f), look.trim);
    drawTassel(img, a.at(0.0f) + Vec2{-1.0f, 2.0f}, 14.0f, -5.0f, look.tassel, 12u);
}

void drawGun(Image& img, const TierLook& look) {
    // The staff has its own, longer axis, about 141 pixels, running almost from corner to corner.
    const Axis a{{14.0f, 114.0f}, {114.0f, 14.0f}};
    const float len = a.length();
    drawShaft(img, a, 4.0f, len - 4.0f, 5.0f, look.tier >= 7 ? palette::cinnabarDeep : palette::wood, 21u);
    // Positions are taken from both ends, so the two pairs stay symmetric if the axis changes
    // length.
    const float bands[] = {6.0f, 14.0f, len - 14.0f, len - 6.0f};
    for (const float b : bands) {
        drawBand(img, a, b, 6.4f, look.trim);
    }
    for (int i = 0; i < look.ornaments; ++i) {
        // Bands go at -8, 0 and 8 pixels from the middle as ornaments rise from one to three. The
        // gem comes afterwards and sits on top of the middle one.
        drawBand(img, a, len * 0.5f + (static_cast<float>(i) - 1.0f) * 8.0f, 6.0f, look.metal);
    }
    if (look.tier >= 2) {
        drawGem(img, a.at(len * 0.5f), 3.4f, look.gem);
    }
    if (look.tier >= 4) {
        drawTassel(img, a.at(len - 18.0f) + Vec2{0.0f, 3.0f}, 16.0f, 5.0f, look.tassel, 13u);
    }
}

void drawGong(Image& img, const TierLook& look) {
    const Axis a{{30.0f, 116.0f}, {112.0f, 18.0f}};
    const float len = a.length();
    std::vector<Vec2> limb;
    // This gives 29 points, indexes 0 to 28, with the middle at 14. The grip and the studs pick
    // points by fixed index, so a different count means changing those too.
    for (int i = 0; i <= 28; ++i) {
        const float s = static_cast<float>(i) / 28.0f;
        // Recurved tips: the limb bends back a little at both ends.
        const float bow = -30.0f * std::sin(s * kPi) + 5.0f * std::sin(s * kPi * 3.0f) * (1.0f - std::sin(s * kPi));
        limb.push_back(a.at(s * len, bow));
    }
    // The string joins the two limb ends and is drawn first, so that the limb and its tip caps
    // cover where it is tied.
    fill(img, capsule(limb.front(), limb.back(), 0.9f), palette::paper);
    BrushStyle style;
    style.width = 5.5f;
    style.taper = Taper{0.45f, 0.5f, 0.45f};
    style.rough = 0.3f;
    stroke(img, limb, linear(a.at(0.0f, -34.0f), a.at(0.0f, -22.0f), {{0.0f, lighten(palette::wood, 0.2f)}, {1.0f, palette::woodDeep}}),
           style);
    for (const Vec2 tip : {limb.front(), limb.back()}) {
        fill(img, circle(tip, 3.5f), look.trim);
    }
    const Vec2 grip = limb[14];
    fill(img, capsule(limb[12], limb[16], 5.5f), palette::cinnabarDeep);
    // Tier 1 has no gem and gets a slightly smaller stud in the trim colour.
    fill(img, circle(grip, 3.0f + (look.tier >= 2 ? 0.5f : 0.0f)), look.tier >= 2 ? look.gem : look.trim);
    for (int i = 0; i < look.ornaments; ++i) {
        fill(img, circle(limb[static_cast<std::size_t>(7 + 14 * (i % 2))], 2.6f), look.trim);
    }
    if (look.tier >= 3) {
        drawTassel(img, grip + Vec2{2.0f, 4.0f}, 16.0f, 4.0f, look.tassel, 14u);
    }
}

void drawFazhang(Image& img, const TierLook& look) {
    const Axis a{{20.0f, 112.0f}, {100.0f, 24.0f}};
    const float len = a.length();
    drawShaft(img, a, 2.0f, len - 10.0f, 4.2f, palette::woodDeep, 31u);
    // Vine twisting round the shaft.
    std::vector<Vec2> vine;
    for (int i = 0; i <= 40; ++i) {
        const float s = static_cast<float>(i) / 40.0f;
        // Three full waves along the shaft. The swing of 4.5 just exceeds the shaft's half width
        // of 4.2, so the vine appears to pass round both edges.
        vine.push_back(a.at(8.0f + s * (len - 24.0f), 4.5f * std::sin(s * kTau * 3.0f)));
    }
    BrushStyle vs;
    vs.width = 1.6f;
    vs.taper = Taper{0.6f, 0.2f, 0.6f};
    stroke(img, vine, solid(look.tier >= 4 ? look.trim : palette::jadeDeep), vs);
    const Vec2 head = a.at(len + 2.0f);
    // A soft halo that fades to nothing at its rim. It goes under the crescent and the gem so that
    // it does not tint them.
    fill(img, circle(head, 15.0f), radial(head, 15.0f, {{0.0f, withAlpha(look.gem, 0.8f)}, {1.0f, withAlpha(look.gem, 0.0f)}}));
    // The circles' centres are 7 pixels apart, which leaves metal from len - 15 to len - 7 on the
    // axis, open toward the tip. The gem, from len - 5 to len + 9, rests in that opening.
    const Shape crescent = subtract(circle(a.at(len - 2.0f), 13.0f), circle(a.at(len + 5.0f), 12.0f));
    fill(img, crescent, metalAcross(a, len, 13.0f, look.trim, shade(look.trim, 0.45f)));
    drawGem(img, head, 7.0f, look.tier >= 2 ? look.gem : palette::jadePale);
    for (int i = 0; i < look.ornaments; ++i) {
        // Beads alternate sides and step 5 pixels down the staff: len - 8, len - 13, len - 18.
        fill(img, circle(a.at(len - 8.0f - 5.0f * static_cast<float>(i), (i % 2 ? 1.0f : -1.0f) * 12.0f), 2.2f), look.gem);
    }
    drawTassel(img, a.at(len - 16.0f) + Vec2{2.0f, 3.0f}, 16.0f, 5.0f, look.tassel, 15u);
}

void drawAnqi(Image& img, const TierLook& look) {
    // Three throwing darts fanned from the lower left.
    const Vec2 base{30.0f, 98.0f};
    const float spread[] = {-0.42f, 0.0f, 0.42f};
    for (int i = 0; i < 3; ++i) {
        // The middle dart points up the 45 degree diagonal, and the others turn about 24 degrees
        // to either side.
        const float angle = -kPi * 0.25f + spread[i];
        const Vec2 dir = polar(angle, 1.0f);
        // Each dart has its own axis, starting 10 pixels from the shared base so the handles do
        // not all meet in one point. The tip is 74 pixels along it.
        const Axis a{base + dir * 10.0f, base + dir * 84.0f};
        fill(img, capsule(a.at(0.0f), a.at(40.0f), 2.0f), look.trim);
        fill(img, polygon({a.at(38.0f, 0.0f), a.at(52.0f, -7.0f), a.at(a.length(), 0.0f), a.at(52.0f, 7.0f)}),
             metalAcross(a, 50.0f, 7.0f, look.metal, look.metalDark));
        fill(img, capsule(a.at(42.0f), a.at(a.length() - 6.0f), 0.8f), withAlpha(look.metalDark, 0.9f));
        if (look.tier >= 2) {
            // The gem sits where the handle ends and the blade begins, and covers the joint.
            drawGem(img, a.at(40.0f), 2.3f, look.gem);
        }
        BrushStyle tail;
        tail.width = 3.0f;
        tail.dry = 0.3f;
        tail.seed = 40u + static_cast<std::uint32_t>(i);
        // Negative positions lie behind the handle, so the tail trails back past the base. Its end
        // shifts by 2 pixels from dart to dart, so the three do not look copied.
        stroke(img, curve(a.at(0.0f), a.at(-10.0f, 3.0f), a.at(-20.0f, -2.0f + static_cast<float>(i) * 2.0f)),
               solid(look.tassel), tail);
    }
    for (int i = 0; i < look.ornaments; ++i) {
        fill(img, ring(base + Vec2{6.0f + 8.0f * static_cast<float>(i), -4.0f}, 3.0f, 1.6f), look.trim);
    }
}

}  // namespace

void addWeaponIcons(Catalog& catalog) {
    // The names become part of the icon paths, so they must match what loads the icons. This list
    // is local, which is fine because addEquipmentIcons copies each draw function.
    const std::vector<EquipmentKind> kinds{{"剑", drawJian}, {"刀", drawDao},     {"棍", drawGun},
                                        {"弓", drawGong}, {"法杖", drawFazhang}, {"暗器", drawAnqi}};
    addEquipmentIcons(catalog, ResourcePaths::kWeaponIcons, kinds);
}

}  // namespace assetgen
