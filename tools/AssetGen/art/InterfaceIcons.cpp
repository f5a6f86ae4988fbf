// HUD icons and the touch joystick under "美术资源/UI/": paper-white brush
// signs that read on the lacquer buttons and on dark panels.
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

using namespace palette;

// Gives the signs one common stroke look; callers choose just path, width and seed. The seeds run
// from 1 to 13 across the icons and the joystick rim without repeats, so no two strokes are asked
// for with the same one.
void mark(Image& img, std::vector<Vec2> path, float width, std::uint32_t seed) {
    BrushStyle style;
    style.width = width;
    style.taper = Taper{0.8f, 0.25f, 0.5f};
    style.dry = 0.2f;
    style.seed = seed;
    stroke(img, path, solid(paper), style);
}

void pauseSign(Image& img) {
    mark(img, {{36.0f, 26.0f}, {36.0f, 70.0f}}, 7.0f, 1u);
    mark(img, {{60.0f, 26.0f}, {60.0f, 70.0f}}, 7.0f, 2u);
}

void bagSign(Image& img) {
    fill(img, box(Vec2{48.0f, 56.0f}, Vec2{26.0f, 22.0f}, 8.0f), paper);
    // With y pointing down, the angles from kPi to kTau pass over the top, which makes a handle
    // from 36, 36 up to y 24 and down to 60, 36. The body starts at y 34, so the ends sit 2 pixels
    // inside it.
    mark(img, arc(Vec2{48.0f, 36.0f}, 12.0f, kPi, kTau, 16), 3.5f, 3u);
    fill(img, box(Vec2{48.0f, 52.0f}, Vec2{6.0f, 4.0f}, 1.5f), cinnabar);
}

void settingsSign(Image& img) {
    const Vec2 c{48.0f, 48.0f};
    for (int i = 0; i < 8; ++i) {
        // The same angle places the tooth and turns it, so its long side points outwards. For i =
        // 1 that is an eighth of a turn. Teeth reach from 16 to 28 pixels from the centre.
        fill(img, box(c + polar(kTau * static_cast<float>(i) / 8.0f, 22.0f), Vec2{6.0f, 5.0f}, 1.5f, kTau * static_cast<float>(i) / 8.0f), paper);
    }
    fill(img, ring(c, 15.0f, 10.0f), paper);
}

void closeSign(Image& img) {
    mark(img, {{28.0f, 28.0f}, {68.0f, 68.0f}}, 7.0f, 4u);
    mark(img, {{68.0f, 28.0f}, {28.0f, 68.0f}}, 7.0f, 5u);
}

void jumpSign(Image& img) {
    mark(img, {{48.0f, 74.0f}, {48.0f, 30.0f}}, 6.0f, 6u);
    mark(img, {{28.0f, 46.0f}, {48.0f, 24.0f}, {68.0f, 46.0f}}, 5.0f, 7u);
}

void dashSign(Image& img) {
    for (int i = 0; i < 3; ++i) {
        const float y = 34.0f + 14.0f * static_cast<float>(i);
        // The lines lie at y 34, 48 and 62, the middle one starting 6 pixels further right. They
        // use seeds 8 to 10, which is why the arrow head below takes 11.
        mark(img, {{20.0f + 6.0f * static_cast<float>(i % 2), y}, {50.0f, y}}, 3.0f, 8u + static_cast<std::uint32_t>(i));
    }
    mark(img, {{56.0f, 28.0f}, {76.0f, 48.0f}, {56.0f, 68.0f}}, 6.0f, 11u);
}

void lockSign(Image& img) {
    fill(img, box(Vec2{48.0f, 58.0f}, Vec2{22.0f, 18.0f}, 4.0f), paper);
    // The shackle ends at y 40, exactly the top of the body (58 - 18), so moving one means moving
    // the other.
    mark(img, arc(Vec2{48.0f, 40.0f}, 13.0f, kPi, kTau, 16), 4.0f, 12u);
    fill(img, circle(Vec2{48.0f, 56.0f}, 4.0f), ink);
}

// path is a bare pointer that Sign does not own. Copies of a Sign share it, so the text has to
// outlive every copy, as a string constant does.
struct Sign {
    const char* path;
    std::function<void(Image&)> draw;
};

// Sign functions only paint; canvas size and ink outline are set here. The outline comes last so
// that it surrounds the complete sign, and a sign should leave room for it at the border.
Image icon(const Sign& sign) {
    Image img(96, 96);
    sign.draw(img);
    outline(img, ink, 2.5f);
    return img;
}

Image joystickRing() {
    Image img(256, 256);
    const Vec2 c{128.0f, 128.0f};
    fill(img, circle(c, 122.0f), radial(c, 122.0f, {{0.0f, withAlpha(ink, 0.15f)}, {0.85f, withAlpha(ink, 0.35f)}, {1.0f, withAlpha(ink, 0.5f)}}));
    BrushStyle rim;
    rim.width = 5.0f;
    rim.taper = Taper{0.4f, 0.3f, 0.3f};
    rim.dry = 0.4f;
    rim.seed = 13u;
    // The sweep is 0.2 radians short of a full turn, leaving a small gap near the top like the
    // start and end of one brush stroke.
    stroke(img, arc(c, 116.0f, -1.4f, kTau - 1.6f, 64), solid(withAlpha(paper, 0.85f)), rim);
    // Four cardinal marks.
    for (int i = 0; i < 4; ++i) {
        const float a = kTau * static_cast<float>(i) / 4.0f;
        // Each mark is a triangle pointing outwards, its tip at radius 100 and its base at 88. An
        // angle of 0.08 at radius 88 gives about 7 pixels to either side.
        fill(img, polygon({c + polar(a, 100.0f), c + polar(a + 0.08f, 88.0f), c + polar(a - 0.08f, 88.0f)}), withAlpha(gold, 0.85f));
    }
    return img;
}

Image joystickKnob() {
    Image img(128, 128);
    const Vec2 c{64.0f, 64.0f};
    // The gradient centre is moved up and left to suggest light from there. The far rim is about
    // 76 pixels away from it, or 0.9 of the radius, so the knob never gets quite as dark as
    // jadeDeep.
    fill(img, circle(c, 52.0f), radial(c - Vec2{16.0f, 18.0f}, 84.0f, {{0.0f, lighten(jade, 0.4f)}, {0.6f, jade}, {1.0f, jadeDeep}}));
    fill(img, ring(c, 44.0f, 2.0f), withAlpha(goldPale, 0.8f));
    fill(img, ellipse(c - Vec2{16.0f, 20.0f}, 14.0f, 8.0f, -0.6f), withAlpha(white, 0.35f));
    outline(img, ink, 2.5f);
    return img;
}

}  // namespace

void addInterfaceIcons(Catalog& catalog) {
    using namespace ResourcePaths;
    const std::vector<Sign> signs{{kIcon暂停, pauseSign}, {kIcon背包, bagSign}, {kIcon设置, settingsSign}, {kIcon关闭, closeSign},
                                  {kIcon跳跃, jumpSign},  {kIcon冲刺, dashSign}, {kIcon锁, lockSign}};
    for (const Sign& s : signs) {
        // s must be copied: signs is a local vector and is gone once this function returns, while
        // the catalog may still hold the lambda.
        catalog.addPicture(s.path, [s] { return icon(s); });
    }
    // The joystick parts bypass icon() because they have their own canvas sizes, and the ring gets
    // no ink outline.
    catalog.addPicture(kJoystick摇杆底, joystickRing);
    catalog.addPicture(kJoystick摇杆, joystickKnob);
}

}  // namespace assetgen
