// Growth-skill icons "美术资源/JNicon/<kind>/<name>", one per skill of the table: talents are
// round jade medallions, skill books square covers; each carries its own colour and sign.
#include <cmath>
#include <string>
#include <vector>

#include "core/Brush.h"
#include "core/Effects.h"
#include "core/Fill.h"
#include "core/Palette.h"
#include "core/ResourcePaths.h"
#include "gen/Catalog.h"
#include "gen/Families.h"

namespace assetgen {

namespace {

// Centre of the 128-pixel icon. The signs are placed around it or by coordinates that assume that
// size, so the size in drawIcon cannot change by itself.
constexpr Vec2 kC{64.0f, 64.0f};

// Each value has its own case in drawSign, which has no default: a value added here without a case
// would leave the icon with an empty background.
enum class Sign { Arrows, Beam, Crescent, Bubbles, Burst, Moon, Mist, Heart, Blades, Swords, Lightning, Swirl, Stars, Fangs, Shield, Fist, Gear, Eye, Waves };

// The meaning of count depends on the sign. It is a number of items for Arrows, Crescent, Bubbles,
// Blades, Swords, Lightning, Stars and Waves, the number of points for Burst, and a switch for the
// centre dot in Swirl. The other signs ignore it.
struct IconLook {
    const char* name;
    Sign sign;
    int count;
    Rgba colour;
};

void brush(Image& img, std::vector<Vec2> path, float width, Rgba colour, std::uint32_t seed = 3) {
    BrushStyle style;
    style.width = width;
    style.taper = Taper{0.8f, 0.2f, 0.4f};
    style.seed = seed;
    stroke(img, path, solid(colour), style);
}

// Angle 0 points right and, as y grows downward, positive angles turn clockwise on the picture.
Vec2 at(float angle, float radius) { return kC + Vec2{std::cos(angle), std::sin(angle)} * radius; }

// Walks 2 * points vertices round the centre, pulling every odd one in to 0.45 of the radius.
// Starting at -kPi / 2 puts the first tip at the top. Four points, for example, give eight
// vertices 45 degrees apart.
void star(Image& img, Vec2 c, float r, int points, Rgba colour) {
    std::vector<Vec2> p;
    for (int i = 0; i < points * 2; ++i) {
        const float a = -kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(points);
        p.push_back(c + Vec2{std::cos(a), std::sin(a)} * (i % 2 ? r * 0.45f : r));
    }
    fill(img, polygon(p), colour);
}

// The shaft stops 8 pixels short of the tip, under a head 14 pixels long, so its round end does
// not poke through. The two ends must differ, since the direction is their normalized difference.
void arrow(Image& img, Vec2 from, Vec2 to, Rgba colour) {
    const Vec2 d = normalize(to - from), side = perp(d);
    fill(img, capsule(from, to - d * 8.0f, 2.2f), colour);
    fill(img, polygon({to, to - d * 14.0f + side * 7.0f, to - d * 14.0f - side * 7.0f}), colour);
    fill(img, polygon({from, from + d * 10.0f + side * 6.0f, from + d * 4.0f}), colour);
    fill(img, polygon({from, from + d * 10.0f - side * 6.0f, from + d * 4.0f}), colour);
}

void drawSign(Image& img, const IconLook& look) {
    using namespace palette;
    // The background is filled with the same base colour, mostly darkened, so the sign is
    // lightened strongly to stand out from it.
    const Rgba c = lighten(look.colour, 0.55f);
    const int n = look.count;
    switch (look.sign) {
        case Sign::Arrows:
            for (int i = 0; i < n; ++i) {
                // Spreads the arrows about the middle one. Three arrows get offsets of -14, 0 and
                // 14, which put their tips at (87.6, 20), (96, 34) and (104.4, 48).
                const float off = (static_cast<float>(i) - (static_cast<float>(n) - 1) * 0.5f) * 14.0f;
                arrow(img, Vec2{30.0f, 96.0f + off * 0.3f} + Vec2{off, 0}, Vec2{96.0f, 34.0f} + Vec2{off * 0.6f, off}, c);
            }
            if (n == 1) {  // the wind that carries it
                for (int i = 0; i < 3; ++i) brush(img, arc(kC + Vec2{10.0f, 10.0f}, 22.0f + 8.0f * static_cast<float>(i), 2.2f, 3.4f, 12), 2.0f, withAlpha(c, 0.8f), 9u + i);
            }
            break;
        case Sign::Beam:
            fill(img, capsule(Vec2{24.0f, 64.0f}, Vec2{104.0f, 64.0f}, 9.0f), withAlpha(c, 0.55f));
            fill(img, capsule(Vec2{24.0f, 64.0f}, Vec2{104.0f, 64.0f}, 4.0f), white);
            fill(img, circle(Vec2{26.0f, 64.0f}, 13.0f), c);
            break;
        case Sign::Crescent:
            // Each further crescent moves 6 pixels left and loses 8 of radius and 1 of width. The
            // radius 34 - 8 * i must stay positive, so count has to be 5 or less.
            for (int i = 0; i < n; ++i) brush(img, arc(kC + Vec2{-6.0f * static_cast<float>(i), 0}, 34.0f - 8.0f * static_cast<float>(i), -1.2f, 1.2f, 20), 7.0f - static_cast<float>(i), c, 4u + i);
            break;
        case Sign::Bubbles:
            // Bubbles wind outward from the centre while their radii shrink through 16, 13 and 10.
            // The radius would fall below zero at the seventh, so count must stay at 6 or less.
            for (int i = 0; i < n; ++i) {
                const Vec2 p = at(1.3f * static_cast<float>(i), 8.0f + 9.0f * static_cast<float>(i));
                const float r = 16.0f - 3.0f * static_cast<float>(i);
                fill(img, ring(p, r, 3.0f), c);
                fill(img, circle(p + Vec2{-r * 0.35f, -r * 0.35f}, r * 0.22f), white);
            }
            break;
        case Sign::Burst:
            star(img, kC, 40.0f, n, c);
            fill(img, circle(kC, 12.0f), white);
            break;
        case Sign::Moon:
            fill(img, subtract(circle(kC, 36.0f), circle(kC + Vec2{14.0f, -10.0f}, 32.0f)), c);
            star(img, kC + Vec2{20.0f, 10.0f}, 8.0f, 4, white);
            break;
        case Sign::Mist:
            for (int i = 0; i < 4; ++i) fill(img, circle(kC + Vec2{-24.0f + 16.0f * static_cast<float>(i), 8.0f * std::sin(static_cast<float>(i) * 2.0f)}, 17.0f), withAlpha(c, 0.75f));
            for (int i = 0; i < 3; ++i) fill(img, circle(kC + Vec2{-16.0f + 16.0f * static_cast<float>(i), 22.0f}, 4.0f), shade(look.colour, 0.3f));
            break;
        case Sign::Heart:
            fill(img, unite(unite(circle(kC + Vec2{-14.0f, -8.0f}, 17.0f), circle(kC + Vec2{14.0f, -8.0f}, 17.0f)),
                            polygon({kC + Vec2{-30.0f, 0.0f}, kC + Vec2{30.0f, 0.0f}, kC + Vec2{0.0f, 34.0f}})), c);
            fill(img, box(kC + Vec2{0, -2.0f}, Vec2{4.0f, 14.0f}), white);
            fill(img, box(kC + Vec2{0, -2.0f}, Vec2{14.0f, 4.0f}), white);
            break;
        case Sign::Blades:
            for (int i = 0; i < n; ++i) {
                const float a = kTau * static_cast<float>(i) / static_cast<float>(n);
                // The tip is turned 0.5 radians ahead of the root, which gives the blades their
                // pinwheel slant.
                fill(img, taper(at(a, 10.0f), at(a + 0.5f, 40.0f), 8.0f, 1.0f), c);
            }
            fill(img, circle(kC, 8.0f), white);
            break;
        case Sign::Swords:
            for (int i = 0; i < n; ++i) {
                const float a = -kPi / 2 + kTau * static_cast<float>(i) / static_cast<float>(n);
                const Vec2 d{std::cos(a), std::sin(a)};
                // A single sword stands upright across the icon, from y = 100 to y = 24. Several
                // swords radiate from near the centre with their tips outward, the first pointing
                // up; four make a cross.
                const Vec2 hilt = n == 1 ? kC + Vec2{0, 36.0f} : kC + d * 8.0f;
                const Vec2 tip = n == 1 ? kC - Vec2{0, 40.0f} : kC + d * 44.0f;
                const Vec2 dir = normalize(tip - hilt);
                fill(img, taper(hilt + dir * 8.0f, tip, 5.0f, 0.8f), c);
                fill(img, capsule(hilt + dir * 8.0f + perp(dir) * 9.0f, hilt + dir * 8.0f - perp(dir) * 9.0f, 2.5f), gold);
            }
            break;
        case Sign::Lightning:
            for (int i = 0; i < n; ++i) {
                // Bolts are 22 pixels apart and centred as a group: one stands at x = 64, two at
                // 53 and 75.
                const float x = 64.0f + (static_cast<float>(i) - (static_cast<float>(n) - 1) * 0.5f) * 22.0f;
                fill(img, polygon({{x + 6, 22}, {x - 14, 66}, {x, 66}, {x - 8, 106}, {x + 16, 56}, {x + 2, 56}, {x + 14, 22}}), c);
            }
            break;
        case Sign::Swirl:
            // The three arms are drawn whatever the count is; only the centre dot depends on it.
            for (int i = 0; i < 3; ++i) brush(img, arc(kC, 12.0f + 11.0f * static_cast<float>(i), static_cast<float>(i) * 2.1f, static_cast<float>(i) * 2.1f + 3.6f, 18), 4.5f, c, 20u + i);
            if (n > 1) fill(img, circle(kC, 6.0f), white);
            break;
        case Sign::Stars:
            // One star is a special case: a large four-pointed one with a dark heart. Otherwise
            // small five-pointed stars stand on a circle of radius 24, the first at the top, and
            // exactly three are also joined by a ring.
            if (n == 1) {
                star(img, kC, 38.0f, 4, c);
                fill(img, circle(kC, 7.0f), ink);
            } else {
                for (int i = 0; i < n; ++i) star(img, at(kTau * static_cast<float>(i) / static_cast<float>(n) - kPi / 2, 24.0f), 14.0f, 5, c);
                if (n == 3) fill(img, ring(kC, 24.0f, 2.0f), withAlpha(c, 0.6f));
            }
            break;
        case Sign::Fangs:
            for (const float x : {-14.0f, 14.0f}) fill(img, taper(kC + Vec2{x, -26.0f}, kC + Vec2{x * 0.6f, 26.0f}, 9.0f, 1.0f), white);
            fill(img, circle(kC + Vec2{0, 34.0f}, 6.0f), c);
            break;
        case Sign::Shield:
            fill(img, polygon({{64, 22}, {100, 34}, {96, 72}, {64, 106}, {32, 72}, {28, 34}}), c);
            fill(img, polygon({{64, 34}, {88, 42}, {85, 70}, {64, 94}}), withAlpha(white, 0.45f));
            break;
        case Sign::Fist:
            fill(img, box(kC + Vec2{0, 6.0f}, Vec2{26.0f, 22.0f}, 9.0f), c);
            for (int i = 0; i < 4; ++i) fill(img, box(kC + Vec2{-19.5f + 13.0f * static_cast<float>(i), -16.0f}, Vec2{6.0f, 8.0f}, 3.0f), lighten(c, 0.3f));
            break;
        case Sign::Gear:
            for (int i = 0; i < 8; ++i) {
                const float a = kTau * static_cast<float>(i) / 8.0f;
                // Each tooth is turned by its own angle so that it faces outward, and the ring
                // painted afterwards covers the inner ends.
                fill(img, box(at(a, 30.0f), Vec2{7.0f, 6.0f}, 1.0f, a), c);
            }
            fill(img, ring(kC, 24.0f, 8.0f), c);
            break;
        case Sign::Eye:
            // Two circles of radius 46, centred 30 above and 30 below, overlap in a lens 16 pixels
            // high each way from the centre and about 35 wide. The pupil's radius of 13 just fits
            // inside.
            fill(img, intersect(circle(kC + Vec2{0, 30.0f}, 46.0f), circle(kC - Vec2{0, 30.0f}, 46.0f)), c);
            fill(img, circle(kC, 13.0f), ink);
            fill(img, circle(kC + Vec2{-4.0f, -4.0f}, 4.0f), white);
            break;
        case Sign::Waves:
            for (int i = 0; i < n; ++i) {
                // Rows go down from y = 40 in steps of 18 and are not centred, so two waves sit
                // above the middle and three end at 76.
                const float y = 40.0f + 18.0f * static_cast<float>(i);
                brush(img, curve(Vec2{24.0f, y}, Vec2{44.0f, y - 12.0f}, Vec2{84.0f, y + 12.0f}, Vec2{104.0f, y}), 4.0f, c, 30u + i);
            }
            break;
    }
}

// Paints the backing, then the sign, and outlines the result last so that the ink follows the
// finished shape. The flag chooses the backing and nothing else, so a sign looks the same on a
// medallion and on a book.
Image drawIcon(const IconLook& look, bool talent) {
    using namespace palette;
    Image img(128, 128);
    if (talent) {
        fill(img, circle(kC, 58.0f), radial(kC + Vec2{-14.0f, -16.0f}, 76.0f, {{0.0f, lighten(look.colour, 0.15f)}, {1.0f, shade(look.colour, 0.6f)}}));
        fill(img, ring(kC, 56.0f, 5.0f), jade);
        fill(img, ring(kC, 50.0f, 1.5f), withAlpha(jadePale, 0.8f));
    } else {
        fill(img, box(kC, Vec2{56.0f, 58.0f}, 6.0f), linear(Vec2{8, 6}, Vec2{120, 122}, {{0.0f, lighten(look.colour, 0.1f)}, {1.0f, shade(look.colour, 0.55f)}}));
        fill(img, box(Vec2{16.0f, 64.0f}, Vec2{6.0f, 58.0f}, 2.0f), shade(look.colour, 0.7f));  // the bound spine
        // Subtracting the smaller box leaves a frame 3 pixels wide and keeps the cover's colour
        // visible inside it.
        fill(img, subtract(box(kC, Vec2{50.0f, 52.0f}, 4.0f), box(kC, Vec2{47.0f, 49.0f}, 3.0f)), withAlpha(gold, 0.9f));
    }
    drawSign(img, look);
    outline(img, ink, 2.5f);
    return img;
}

// The names go into the resource paths built by addGrowthSkillIcons, so changing one changes where
// its picture is registered.
const IconLook kTalents[] = {
    {"强身健体", Sign::Fist, 1, palette::cinnabar},   {"神机百炼", Sign::Gear, 1, palette::bronze},
    {"灵能激发", Sign::Burst, 6, palette::violet},    {"罗汉金身", Sign::Shield, 1, palette::goldDeep},
    {"拘灵遣将", Sign::Swirl, 2, palette::indigo},    {"九阳神功", Sign::Burst, 12, palette::ember},
    {"凌波微步", Sign::Waves, 3, palette::jadeDeep},  {"大罗洞观", Sign::Eye, 1, palette::indigo},
    {"斗转星移", Sign::Stars, 2, palette::violet},    {"化功大法", Sign::Swirl, 1, palette::poison},
};

// Signs may repeat as long as count or colour tells the icons apart: Swords appears with 1 and
// with 4, Lightning with 2 and with 1.
const IconLook kSkillBooks[] = {
    {"疾风之弓", Sign::Arrows, 1, palette::jade},        {"死亡射线", Sign::Beam, 1, palette::violet},
    {"疾风之刃", Sign::Crescent, 2, palette::jadeDeep},  {"泡泡攻击", Sign::Bubbles, 3, palette::indigo},
    {"死亡爆炸", Sign::Burst, 8, palette::cinnabar},     {"冥道残月", Sign::Moon, 1, palette::indigoDeep},
    {"毒雾泥塘", Sign::Mist, 1, palette::poison},        {"生命恢复", Sign::Heart, 1, palette::jade},
    {"转刀旋转", Sign::Blades, 4, palette::iron},        {"大河剑意", Sign::Swords, 1, palette::indigo},
    {"剑荡四方", Sign::Swords, 4, palette::bronze},      {"吸血", Sign::Fangs, 1, palette::cinnabarDeep},
    {"飓风", Sign::Swirl, 3, palette::jade},             {"无双乱舞", Sign::Lightning, 2, palette::goldDeep},
    {"眩晕", Sign::Stars, 3, palette::gold},             {"击退", Sign::Waves, 2, palette::bronze},
    {"奔雷咒", Sign::Lightning, 1, palette::indigo},     {"弓箭连发", Sign::Arrows, 3, palette::ember},
    {"暗星", Sign::Stars, 1, palette::inkSoft},
};

}  // namespace

// Registers one callback per table row; the table a row stands in decides both the folder part of
// its path and the backing. Each callback captures its own copy of the row instead of the loop's
// reference.
void addGrowthSkillIcons(Catalog& catalog) {
    for (const IconLook& look : kTalents)
        catalog.addPicture(ResourcePaths::GrowthSkillIcon(ResourcePaths::kJNicon天赋, look.name), [look] { return drawIcon(look, true); });
    for (const IconLook& look : kSkillBooks)
        catalog.addPicture(ResourcePaths::GrowthSkillIcon(ResourcePaths::kJNicon技能书, look.name), [look] { return drawIcon(look, false); });
}

}  // namespace assetgen
