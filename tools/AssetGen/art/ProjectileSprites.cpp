// Sprites of things that fly, under "美术资源/FX/"; each points along +x,
// the axis a projectile flies along.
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

using namespace palette;

// Flame tongues streaming back (toward -x) from a head.
void flameTail(Image& img, Vec2 head, float length, float spread, Rgba hot, Rgba cool, std::uint32_t seed) {
    // The generator is local and seeded by the caller, so one seed gives the same tail on every
    // run. The draws are taken in a fixed order per tongue: offset, length, width, stroke seed,
    // bend. An extra draw anywhere in the loop would reshape what follows it.
    Rng rng(seed);
    for (int i = 0; i < 7; ++i) {
        const float off = rng.range(-spread, spread);
        // A tongue reaches back 60 to 100 percent of the length. In fireball the head is at x = 90
        // and the length is 80, so tips land between x = 10 and x = 42, inside the canvas.
        const Vec2 end = head + Vec2{-length * rng.range(0.6f, 1.0f), off * 1.6f};
        BrushStyle style;
        style.width = spread * rng.range(0.35f, 0.55f);
        style.taper = Taper{1.0f, 0.1f, 0.05f};
        style.dry = 0.3f;
        style.seed = rng.next();
        // The gradient runs to this tongue's own tip and ends at zero alpha, so short tongues fade
        // out as fully as long ones.
        stroke(img, curve(head + Vec2{0.0f, off * 0.4f}, head + Vec2{-length * 0.45f, off + rng.range(-4.0f, 4.0f)}, end),
               linear(head, end, {{0.0f, hot}, {1.0f, withAlpha(cool, 0.0f)}}), style);
    }
}

Image fireball() {
    Image img(128, 64);
    const Vec2 head{90.0f, 32.0f};
    // The tail goes first so that the ball covers the roots of the tongues.
    flameTail(img, head, 80.0f, 14.0f, ember, cinnabar, 1u);
    // The hot spot sits ahead of the ball's centre, which keeps the leading side brighter. The
    // front rim is about 16 of 22 pixels from it, near the ember stop, while the back rim is about
    // 24 pixels away, past the cinnabar stop.
    fill(img, circle(head, 20.0f), radial(head + Vec2{4.0f, -2.0f}, 22.0f, {{0.0f, white}, {0.3f, flame}, {0.7f, ember}, {1.0f, cinnabar}}),
         Edge{1.5f, 2.0f, 5.0f, 2u});
    glow(img, ember, 5.0f, 0.9f);
    return img;
}

void arrowBody(Image& img, float y, Rgba fletch) {
    // Both gradient points share x = 0, so the shading runs across the shaft and stays the same
    // along its length.
    fill(img, capsule(Vec2{14.0f, y}, Vec2{104.0f, y}, 1.8f), linear(Vec2{0.0f, y - 2.0f}, Vec2{0.0f, y + 2.0f}, {{0.0f, lighten(wood, 0.3f)}, {1.0f, woodDeep}}));
    // The last vertex lies 4 pixels ahead of the two barbs, which notches the back of the head
    // where the shaft enters. The tip at x = 124 leaves 4 pixels of a 128 pixel canvas for the
    // outline.
    fill(img, polygon({{100.0f, y - 6.0f}, {124.0f, y}, {100.0f, y + 6.0f}, {104.0f, y}}), metalSheen(Vec2{0.0f, y - 6.0f}, Vec2{0.0f, y + 6.0f}, steel, iron));
    // The sign mirrors one vane about the shaft. With y = 16 the vanes reach from y = 8 to y = 24,
    // so the arrow needs a canvas about 32 pixels high.
    for (const float side : {-1.0f, 1.0f}) {
        fill(img, polygon({{10.0f, y}, {30.0f, y}, {24.0f, y + side * 7.0f}, {6.0f, y + side * 8.0f}}), fletch);
    }
}

Image arrow() {
    Image img(128, 32);
    arrowBody(img, 16.0f, paper);
    outline(img, ink, 1.6f);
    return img;
}

Image quickArrow() {
    Image img(128, 32);
    for (int i = 0; i < 3; ++i) {
        // The streaks fall at y = 9, 16 and 23. The middle one shares the arrow's centre line, and
        // the body drawn afterwards covers its front part.
        const float y = 9.0f + 7.0f * static_cast<float>(i);
        BrushStyle streak;
        streak.width = 1.4f;
        streak.taper = Taper{0.1f, 0.8f, 1.0f};
        stroke(img, {{0.0f, y}, {60.0f, y}}, linear(Vec2{0.0f, 0.0f}, Vec2{60.0f, 0.0f}, {{0.0f, withAlpha(jadePale, 0.0f)}, {1.0f, withAlpha(jadePale, 0.8f)}}), streak);
    }
    arrowBody(img, 16.0f, jade);
    // Outline and glow are given no shape and work on what the image already holds, so they follow
    // the body. The ink comes before the glow so that it hugs the arrow and not its halo.
    outline(img, ink, 1.6f);
    glow(img, jadePale, 3.0f, 0.8f);
    return img;
}

Image throwingKnife() {
    Image img(64, 32);
    BrushStyle tassel;
    tassel.width = 2.5f;
    tassel.dry = 0.3f;
    // Parts are laid from back to front, each hiding the joint before it: the grip covers the
    // tassel's root, and the guard, spanning x = 27.5 to 30.5, covers the end of the grip.
    stroke(img, curve(Vec2{18.0f, 16.0f}, Vec2{10.0f, 12.0f}, Vec2{2.0f, 18.0f}), solid(cinnabar), tassel);
    fill(img, capsule(Vec2{16.0f, 16.0f}, Vec2{28.0f, 16.0f}, 2.6f), ink);
    fill(img, box(Vec2{29.0f, 16.0f}, Vec2{1.5f, 5.0f}, 0.8f), gold);
    fill(img, polygon({{30.0f, 12.0f}, {60.0f, 16.0f}, {30.0f, 20.0f}}), linear(Vec2{0.0f, 12.0f}, Vec2{0.0f, 20.0f}, {{0.0f, white}, {0.5f, steel}, {1.0f, iron}}));
    outline(img, ink, 1.4f);
    return img;
}

Image flyingSword() {
    Image img(128, 32);
    BrushStyle trail;
    trail.width = 7.0f;
    trail.taper = Taper{0.05f, 0.9f, 1.0f};
    // The trail runs on to x = 70, under the grip and the first part of the blade, so no gap shows
    // behind the sword.
    stroke(img, {{0.0f, 16.0f}, {70.0f, 16.0f}}, linear(Vec2{0.0f, 0.0f}, Vec2{70.0f, 0.0f}, {{0.0f, withAlpha(indigo, 0.0f)}, {1.0f, withAlpha(jadePale, 0.7f)}}), trail);
    fill(img, capsule(Vec2{28.0f, 16.0f}, Vec2{44.0f, 16.0f}, 2.5f), cinnabarDeep);
    fill(img, box(Vec2{46.0f, 16.0f}, Vec2{2.0f, 8.0f}, 1.5f), gold);
    // The blade narrows only from 7 to 5 pixels over its first 64, then closes to a point in the
    // last 12.
    fill(img, polygon({{48.0f, 12.5f}, {112.0f, 13.5f}, {124.0f, 16.0f}, {112.0f, 18.5f}, {48.0f, 19.5f}}),
         linear(Vec2{0.0f, 12.0f}, Vec2{0.0f, 20.0f}, {{0.0f, white}, {0.5f, steel}, {1.0f, iron}}));
    outline(img, ink, 1.4f);
    glow(img, jadePale, 4.0f, 0.9f);
    return img;
}

Image windBlade() {
    Image img(128, 64);
    // Cutting away an ellipse shifted 18 pixels back leaves a crescent that bulges along +x. On
    // the centre line it spans x = 76 to 94, and it thins to horns near x = 64 at the top and
    // bottom.
    const Shape crescent = subtract(ellipse(Vec2{64.0f, 32.0f}, 30.0f, 30.0f), ellipse(Vec2{46.0f, 32.0f}, 30.0f, 34.0f));
    // The gradient is centred on the leading edge, so the cutting side is white and the horns,
    // just over 40 pixels away, get the faintest jade.
    fill(img, crescent, radial(Vec2{94.0f, 32.0f}, 40.0f, {{0.0f, white}, {0.5f, jadePale}, {1.0f, withAlpha(jade, 0.4f)}}), Edge{1.5f, 1.0f, 4.0f, 3u});
    for (int i = 0; i < 3; ++i) {
        BrushStyle streak;
        streak.width = 2.0f;
        streak.taper = Taper{0.1f, 0.7f, 0.9f};
        const float y = 18.0f + 14.0f * static_cast<float>(i);
        // Outer streaks close in on the centre line: y = 18 ends at 22.2 and y = 46 at 41.8. They
        // stop at x = 70, short of the crescent's inner edge.
        stroke(img, {{10.0f, y}, {70.0f, 32.0f + (y - 32.0f) * 0.7f}}, solid(withAlpha(jadePale, 0.5f)), streak);
    }
    glow(img, jade, 4.0f, 0.8f);
    return img;
}

Image spinningBlade() {
    Image img(64, 64);
    const Vec2 c{32.0f, 32.0f};
    for (int i = 0; i < 4; ++i) {
        const float a = kTau * static_cast<float>(i) / 4.0f;
        // The outer tip is turned 0.25 radians past the blade's base angle, the same way for all
        // four, which gives the wheel its sense of spin. At 29 pixels from the centre it leaves 3
        // for the outline.
        fill(img, polygon({c + polar(a - 0.35f, 8.0f), c + polar(a + 0.25f, 29.0f), c + polar(a + 0.55f, 12.0f)}),
             linear(c, c + polar(a, 28.0f), {{0.0f, iron}, {1.0f, white}}));
    }
    // The hub must follow the blades: its radius of 9 hides their inner corners, which lie 8
    // pixels out.
    fill(img, circle(c, 9.0f), steel);
    fill(img, ring(c, 6.0f, 2.0f), gold);
    outline(img, ink, 1.5f);
    return img;
}

Image boneBoomerang() {
    Image img(64, 64);
    BrushStyle bone;
    bone.width = 6.0f;
    bone.taper = Taper{0.7f, 0.5f, 0.7f};
    stroke(img, curve(Vec2{10.0f, 48.0f}, Vec2{20.0f, 12.0f}, Vec2{54.0f, 16.0f}), linear(Vec2{10.0f, 10.0f}, Vec2{54.0f, 50.0f}, {{0.0f, lighten(paper, 0.5f)}, {1.0f, paperShade}}), bone);
    for (const Vec2 knob : {Vec2{10.0f, 48.0f}, Vec2{54.0f, 16.0f}}) {
        // Two circles set apart on a diagonal make a two-lobed knuckle. Their centres are under 6
        // pixels apart with radius 4, so they still join.
        fill(img, circle(knob + Vec2{-2.0f, 2.0f}, 4.0f), paper);
        fill(img, circle(knob + Vec2{2.0f, -2.0f}, 4.0f), paper);
    }
    outline(img, ink, 1.6f);
    return img;
}

Image bomb() {
    Image img(64, 64);
    const Vec2 c{30.0f, 38.0f};
    fill(img, circle(c, 20.0f), radial(c + Vec2{-7.0f, -7.0f}, 28.0f, {{0.0f, inkWash}, {1.0f, ink}}));
    fill(img, box(c + Vec2{8.0f, -18.0f}, Vec2{5.0f, 4.0f}, 1.0f, 0.6f), bronze);
    BrushStyle fuse;
    fuse.width = 1.6f;
    // The fuse starts on the tilted neck and ends one pixel short of the spark's centre at (55, 9)
    // on each axis.
    stroke(img, curve(c + Vec2{11.0f, -21.0f}, Vec2{48.0f, 8.0f}, Vec2{54.0f, 10.0f}), solid(paperShade), fuse);
    fill(img, ellipse(c + Vec2{-8.0f, -9.0f}, 5.0f, 3.0f, -0.7f), withAlpha(white, 0.5f));
    fill(img, box(c + Vec2{0.0f, 2.0f}, Vec2{9.0f, 6.0f}, 1.0f), cinnabar);
    // The outline comes before the spark, so the thin rays get no ink round them.
    outline(img, ink, 1.5f);
    for (int i = 0; i < 6; ++i) {
        const float a = kTau * static_cast<float>(i) / 6.0f;
        fill(img, capsule(Vec2{55.0f, 9.0f} + polar(a, 2.0f), Vec2{55.0f, 9.0f} + polar(a, 7.0f), 1.0f), flame);
    }
    glow(img, ember, 2.0f, 0.5f);
    return img;
}

Image deathOrb() {
    Image img(64, 64);
    const Vec2 c{38.0f, 32.0f};
    // The orb sits right of the middle to make room for this tail, whose tips fall between x = 4
    // and about x = 18.
    flameTail(img, c, 34.0f, 9.0f, violet, indigoDeep, 4u);
    fill(img, circle(c, 12.0f), radial(c, 12.0f, {{0.0f, hex(0xF0D8FF)}, {0.45f, violet}, {1.0f, indigoDeep}}));
    glow(img, violet, 4.0f, 1.0f);
    return img;
}

Image aimIndicator() {
    Image img(64, 64);
    for (int i = 0; i < 2; ++i) {
        const float x = 22.0f + 16.0f * static_cast<float>(i);
        BrushStyle chevron;
        chevron.width = 4.0f;
        chevron.taper = Taper{0.8f, 0.3f, 0.8f};
        // The front chevron has alpha 0.85 against 0.55 for the rear one, so the pair reads as
        // pointing along +x.
        stroke(img, {{x, 14.0f}, {x + 16.0f, 32.0f}, {x, 50.0f}}, solid(withAlpha(cinnabar, 0.55f + 0.3f * static_cast<float>(i))), chevron);
    }
    outline(img, withAlpha(ink, 0.6f), 1.2f);
    return img;
}

}  // namespace

void addProjectileSprites(Catalog& catalog) {
    // Each path is paired with a function that takes no arguments and keeps its seeds inside, so a
    // sprite does not depend on the order of these calls. Go by the path constant when looking for
    // a sprite, since some function names differ from it.
    catalog.addPicture(ResourcePaths::kFx火球, fireball);
    catalog.addPicture(ResourcePaths::kFx弓箭, arrow);
    catalog.addPicture(ResourcePaths::kFx急速弓箭, quickArrow);
    catalog.addPicture(ResourcePaths::kFx暗器飞刀, throwingKnife);
    catalog.addPicture(ResourcePaths::kFx大河剑意, flyingSword);
    catalog.addPicture(ResourcePaths::kFx飓风特效, windBlade);
    catalog.addPicture(ResourcePaths::kFx转刀, spinningBlade);
    catalog.addPicture(ResourcePaths::kFx飞来骨飞刀, boneBoomerang);
    catalog.addPicture(ResourcePaths::kFx炸弹, bomb);
    catalog.addPicture(ResourcePaths::kFx抛物线, deathOrb);
    catalog.addPicture(ResourcePaths::kFx攻击指示器, aimIndicator);
}

}  // namespace assetgen
