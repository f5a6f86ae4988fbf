// Trigger-slot runes "美术资源/UI/触发符文/<trigger state member>": a round
// seal per trigger, each with its own colour and brush sign.
#include <functional>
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

// Centre of the 128 pixel seal. The signs below use absolute pixel positions around it, so another
// canvas size would mean moving them all.
constexpr Vec2 kC{64.0f, 64.0f};

// One brush stroke of a sign. The calls in this file each pass a different seed, so that no two
// strokes share the same dry-brush pattern.
void sign(Image& img, std::vector<Vec2> path, float width, std::uint32_t seed, Taper taper = {}, Rgba color = palette::paper) {
    BrushStyle style;
    style.width = width;
    style.taper = taper;
    style.dry = 0.35f;
    style.seed = seed;
    stroke(img, path, solid(color), style);
}

// Standing firm: a mountain.
void standing(Image& img) {
    const Taper firm{0.9f, 0.2f, 0.7f};
    // The base line lies at y = 86, and the three peaks drawn next all end on it, which ties the
    // strokes into one mountain.
    sign(img, {{36.0f, 86.0f}, {92.0f, 86.0f}}, 5.0f, 1u, firm);
    sign(img, {{64.0f, 34.0f}, {64.0f, 86.0f}}, 5.5f, 2u, firm);
    sign(img, {{42.0f, 56.0f}, {42.0f, 86.0f}}, 4.5f, 3u, firm);
    sign(img, {{86.0f, 56.0f}, {86.0f, 86.0f}}, 4.5f, 4u, firm);
}

// Attacking: a sword and the arc of its cut.
void attacking(Image& img) {
    sign(img, {{44.0f, 88.0f}, {88.0f, 40.0f}}, 5.0f, 5u, Taper{0.9f, 0.1f, 0.05f});
    // The guard is nearly square to the blade and crosses it at its own midpoint, about (47, 85).
    sign(img, {{38.0f, 76.0f}, {56.0f, 94.0f}}, 3.5f, 6u);
    // With y pointing down, negative angles lie above the centre, so the arc sweeps over the top
    // and ends near the sword's tip.
    sign(img, arc(kC, 30.0f, -2.6f, -0.6f, 20), 3.0f, 7u, Taper{0.2f, 0.5f, 0.1f});
}

// Hurt: a drop of blood split by a crack.
void hurt(Image& img) {
    // The triangle's base corners lie on the circle: at y = 66 a radius of 17 gives a half width
    // of 15, hence x = 49 and 79. Filling the union once keeps the rough edge running round the
    // whole drop without a seam.
    fill(img, unite(circle(Vec2{64.0f, 74.0f}, 17.0f), polygon({{49.0f, 66.0f}, {64.0f, 34.0f}, {79.0f, 66.0f}})), palette::paper,
         Edge{1.0f, 1.0f, 5.0f, 8u});
    sign(img, {{70.0f, 50.0f}, {60.0f, 64.0f}, {70.0f, 74.0f}, {58.0f, 90.0f}}, 2.6f, 9u, Taper{}, palette::cinnabarDeep);
}

// Fallen: an ink-stained skull.
void skull(Image& img, bool horned) {
    // The jaw box starts at y = 74, inside the cranium that ends at y = 81, so the union is one
    // solid head.
    fill(img, unite(circle(Vec2{64.0f, 60.0f}, 21.0f), box(Vec2{64.0f, 82.0f}, Vec2{12.0f, 8.0f}, 3.0f)), palette::paper,
         Edge{1.0f, 0.8f, 5.0f, 10u});
    for (const float x : {55.0f, 73.0f}) {
        fill(img, ellipse(Vec2{x, 62.0f}, 5.5f, 6.5f), palette::ink);
    }
    fill(img, polygon({{64.0f, 68.0f}, {60.0f, 75.0f}, {68.0f, 75.0f}}), palette::ink);
    for (const float x : {58.0f, 64.0f, 70.0f}) {
        fill(img, capsule(Vec2{x, 82.0f}, Vec2{x, 88.0f}, 1.0f), palette::ink);
    }
    if (horned) {
        // The horns are mirrored about x = 64, and their roots lie just inside the cranium so that
        // they join it.
        sign(img, curve(Vec2{48.0f, 48.0f}, Vec2{36.0f, 40.0f}, Vec2{38.0f, 24.0f}), 5.0f, 11u, Taper{1.0f, 0.1f, 0.05f});
        sign(img, curve(Vec2{80.0f, 48.0f}, Vec2{92.0f, 40.0f}, Vec2{90.0f, 24.0f}), 5.0f, 12u, Taper{1.0f, 0.1f, 0.05f});
    }
}

// Enemy hurt: a horned demon mask cut by a slash.
void enemyHurt(Image& img) {
    fill(img, ellipse(Vec2{64.0f, 66.0f}, 22.0f, 25.0f), palette::paper, Edge{1.0f, 0.8f, 5.0f, 13u});
    sign(img, curve(Vec2{46.0f, 50.0f}, Vec2{36.0f, 40.0f}, Vec2{40.0f, 28.0f}), 4.5f, 14u, Taper{1.0f, 0.1f, 0.05f});
    sign(img, curve(Vec2{82.0f, 50.0f}, Vec2{92.0f, 40.0f}, Vec2{88.0f, 28.0f}), 4.5f, 15u, Taper{1.0f, 0.1f, 0.05f});
    for (const float x : {55.0f, 73.0f}) {
        fill(img, polygon({{x - 6.0f, 60.0f}, {x + 6.0f, 64.0f}, {x, 68.0f}}), palette::ink);
    }
    fill(img, capsule(Vec2{54.0f, 80.0f}, Vec2{74.0f, 80.0f}, 2.0f), palette::ink);
    BrushStyle cut;
    cut.width = 4.0f;
    cut.taper = Taper{0.2f, 0.4f, 0.05f};
    // The slash goes last because it has to cross the finished mask.
    stroke(img, {{36.0f, 92.0f}, {94.0f, 38.0f}}, solid(palette::cinnabar), cut);
}

// The member string becomes part of the icon path, so changing it moves the file. The draw
// function paints onto a seal that is already filled.
struct Rune {
    const char* member;
    Rgba color;
    std::function<void(Image&)> draw;
};

Image drawRune(const Rune& rune) {
    using namespace palette;
    Image img(128, 128);
    // The disc's radius of 56 leaves 8 pixels on each side for the rough edge and the outline. The
    // gradient is centred up and to the left, which gives the seal a lit side.
    fill(img, circle(kC, 56.0f), radial(kC + Vec2{-14.0f, -14.0f}, 80.0f, {{0.0f, lighten(rune.color, 0.2f)}, {1.0f, shade(rune.color, 0.55f)}}),
         Edge{1.0f, 1.2f, 7.0f, 21u});
    fill(img, ring(kC, 50.0f, 3.0f), withAlpha(goldPale, 0.9f));
    fill(img, ring(kC, 44.0f, 1.2f), withAlpha(goldPale, 0.6f));
    // Eight ticks round the rim, like a compass of the eight slots.
    for (int i = 0; i < 8; ++i) {
        const float a = kTau * static_cast<float>(i) / 8.0f;
        fill(img, capsule(kC + polar(a, 50.0f), kC + polar(a, 56.0f), 1.4f), gold);
    }
    // The sign is painted over the rings and ticks, as a horn may reach across them, and the ink
    // outline closes the whole picture.
    rune.draw(img);
    outline(img, ink, 2.5f);
    return img;
}

}  // namespace

void addRuneIcons(Catalog& catalog) {
    using namespace palette;
    const std::vector<Rune> runes{
        {"玩家站立触发", jade, standing},
        {"玩家攻击触发", cinnabar, attacking},
        {"玩家受伤触发", ember, hurt},
        {"玩家死亡触发", inkWash, [](Image& img) { skull(img, false); }},
        {"敌人受伤触发", indigo, enemyHurt},
        {"敌人死亡触发", violet, [](Image& img) { skull(img, true); }},
    };
    for (const Rune& rune : runes) {
        // The rune is captured by value, so the drawing function does not depend on the local
        // list, which is gone once this function returns.
        catalog.addPicture(ResourcePaths::TriggerRune(rune.member), [rune] { return drawRune(rune); });
    }
}

}  // namespace assetgen
