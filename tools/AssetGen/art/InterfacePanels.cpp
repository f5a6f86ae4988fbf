// Panels, cells, buttons and bars under "美术资源/UI/". Everything here is
// nine-slice friendly: ornaments sit in the corners, edges stay uniform.
#include <cmath>
#include <string>

#include "core/Brush.h"
#include "core/Effects.h"
#include "core/Fill.h"
#include "core/Noise.h"
#include "core/Palette.h"
#include "core/ResourcePaths.h"
#include "gen/Catalog.h"
#include "gen/Families.h"

namespace assetgen {

namespace {

using namespace palette;

// Rice paper grain that does not vary along either edge direction enough to
// show when the centre is stretched.
Paint paperGrain(Rgba base, std::uint32_t seed) { return mottled(solid(base), 0.06f, 10.0f, seed); }

// A square border line of the given half size and thickness, centred.
void frameLine(Image& img, float half, float thickness, float corner, Rgba color) {
    // The centre follows the image size, but half serves for both axes, so the frame is square
    // even on an oblong image.
    const Vec2 c{static_cast<float>(img.width()) * 0.5f, static_cast<float>(img.height()) * 0.5f};
    // Thickness grows inwards from half. With half 84, thickness 4 and corner 8 the line runs from
    // 84 to 80 pixels off the centre, and the inner corner radius is 8 - 2 = 6. Keep corner above
    // half the thickness, or the inner radius turns negative.
    fill(img, subtract(box(c, Vec2{half, half}, corner), box(c, Vec2{half - thickness, half - thickness}, corner - thickness * 0.5f)), color);
}

// inset is measured from the image border to the middle of each seal, not from the panel edge. The
// boxes are turned by 45 degrees, so a seal reaches up to about 1.4 times size along x and y;
// allow for that when choosing inset.
void cornerSeals(Image& img, float inset, float size, Rgba color) {
    const float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
    for (const Vec2 c : {Vec2{inset, inset}, Vec2{w - inset, inset}, Vec2{inset, h - inset}, Vec2{w - inset, h - inset}}) {
        fill(img, box(c, Vec2{size, size}, size * 0.25f, kPi / 4.0f), color);
        fill(img, box(c, Vec2{size * 0.45f, size * 0.45f}, 1.0f, kPi / 4.0f), gold);
    }
}

// The layers nest inwards: paper to 90 pixels off the centre, the ink line from 84 to 80, the red
// line from 76 to 74.5. Seals follow the frames to cover their corners, and the shadow comes last
// so that it is made from the whole panel.
Image paperPanel() {
    Image img(192, 192);
    fill(img, box(Vec2{96.0f, 96.0f}, Vec2{90.0f, 90.0f}, 14.0f), paperGrain(paper, 1u));
    frameLine(img, 84.0f, 4.0f, 8.0f, ink);
    frameLine(img, 76.0f, 1.5f, 6.0f, withAlpha(cinnabarDeep, 0.8f));
    cornerSeals(img, 16.0f, 9.0f, cinnabar);
    dropShadow(img, Vec2{0.0f, 3.0f}, 4.0f, withAlpha(ink, 0.5f));
    return img;
}

Image inkPanel() {
    Image img(192, 192);
    // The fill stays translucent, so what lies behind the panel shows through, unlike the paper
    // version.
    fill(img, box(Vec2{96.0f, 96.0f}, Vec2{90.0f, 90.0f}, 16.0f), withAlpha(ink, 0.82f));
    frameLine(img, 82.0f, 1.5f, 10.0f, withAlpha(gold, 0.85f));
    cornerSeals(img, 14.0f, 7.0f, jadeDeep);
    return img;
}

Image tipStrip() {
    Image img(256, 64);
    // Fades out at both ends so it can be stretched sideways behind one line of text.
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 256; ++x) {
            // The second smoothstep has its edges reversed, so it falls from 1 at x 208 to 0 at
            // 256 and mirrors the rise on the left. At x 24, halfway up the rise, the factor is
            // 0.5.
            const float fx = smoothstep(0.0f, 48.0f, static_cast<float>(x)) * smoothstep(256.0f, 208.0f, static_cast<float>(x));
            // Adding 0.5 measures from the pixel centre, which keeps rows 0 and 63 symmetric. The
            // fourth power holds the middle nearly flat and drops sharply near the edges: row 10
            // still gives about 0.65, row 4 about 0.07.
            const float fy = 1.0f - std::pow(std::fabs(static_cast<float>(y) + 0.5f - 32.0f) / 28.0f, 4.0f);
            // The clamp is needed because fy goes below zero outside the 28 pixel half height; row
            // 0 gives about -0.6.
            img.blend(x, y, withAlpha(ink, 0.78f), clamp01(fx * fy));
        }
    }
    // The gold lines run from x 48 to 208, exactly the stretch where the sideways fade is at full
    // strength. Changing the fade widths means changing these too.
    fill(img, box(Vec2{128.0f, 6.0f}, Vec2{80.0f, 0.8f}), withAlpha(gold, 0.8f));
    fill(img, box(Vec2{128.0f, 58.0f}, Vec2{80.0f, 0.8f}), withAlpha(gold, 0.8f));
    return img;
}

Image slotCell() {
    Image img(128, 128);
    fill(img, box(Vec2{64.0f, 64.0f}, Vec2{60.0f, 60.0f}, 12.0f), linear(Vec2{0.0f, 4.0f}, Vec2{0.0f, 124.0f}, {{0.0f, withAlpha(inkSoft, 0.9f)}, {1.0f, withAlpha(ink, 0.9f)}}));
    // Half size and corner equal those of the cell, so the line sits flush on its rim.
    frameLine(img, 60.0f, 3.0f, 12.0f, paperShade);
    return img;
}

// White so the game's grade tint shows true.
Image gradeFrame() {
    Image img(128, 128);
    fill(img, subtract(box(Vec2{64.0f, 64.0f}, Vec2{62.0f, 62.0f}, 14.0f), box(Vec2{64.0f, 64.0f}, Vec2{54.0f, 54.0f}, 9.0f)),
         linear(Vec2{0.0f, 0.0f}, Vec2{128.0f, 128.0f}, {{0.0f, white}, {1.0f, hex(0xBFBFBF)}}));
    // The inner glow is clear in the middle, so an item behind or under it stays visible. Its
    // radius of 76 is close to the distance to the corners (54 times 1.41), so the full 0.35
    // appears just there; the middle of a side gets about 0.25.
    fill(img, box(Vec2{64.0f, 64.0f}, Vec2{54.0f, 54.0f}, 9.0f), radial(Vec2{64.0f, 64.0f}, 76.0f, {{0.0f, withAlpha(white, 0.0f)}, {1.0f, withAlpha(white, 0.35f)}}));
    for (const Vec2 c : {Vec2{10.0f, 10.0f}, Vec2{118.0f, 10.0f}, Vec2{10.0f, 118.0f}, Vec2{118.0f, 118.0f}}) {
        fill(img, box(c, Vec2{6.0f, 6.0f}, 1.0f, kPi / 4.0f), white);
    }
    return img;
}

Image button(Rgba lacquer, bool pressed) {
    Image img(192, 80);
    // Pressing lowers the face by 3 pixels within the same canvas, so the two pictures can be
    // swapped without moving the layout.
    const float drop = pressed ? 3.0f : 0.0f;
    const Vec2 c{96.0f, 38.0f + drop};
    if (!pressed) {
        // Drawn before the face and 5 pixels lower, so only a dark strip from y 70 to 75 remains
        // visible as the button's side. A pressed face ends at y 73 and has no such strip.
        fill(img, box(c + Vec2{0.0f, 5.0f}, Vec2{90.0f, 32.0f}, 16.0f), shade(lacquer, 0.55f));
    }
    const Rgba face = pressed ? shade(lacquer, 0.2f) : lacquer;
    fill(img, box(c, Vec2{90.0f, 32.0f}, 16.0f), linear(c - Vec2{0.0f, 32.0f}, c + Vec2{0.0f, 32.0f}, {{0.0f, lighten(face, 0.25f)}, {1.0f, shade(face, 0.25f)}}));
    // Subtracting a box 1.5 pixels smaller on each side leaves a thin gold line; the corner radius
    // shrinks with it to keep the line even round the bends.
    fill(img, subtract(box(c, Vec2{84.0f, 26.0f}, 12.0f), box(c, Vec2{82.5f, 24.5f}, 11.0f)), withAlpha(goldPale, 0.85f));
    if (!pressed) {
        fill(img, box(c - Vec2{0.0f, 18.0f}, Vec2{70.0f, 4.0f}, 4.0f), withAlpha(white, 0.18f));
    }
    outline(img, ink, 2.0f);
    return img;
}

Image roundButton(bool pressed) {
    Image img(128, 128);
    const Vec2 c{64.0f, 62.0f + (pressed ? 3.0f : 0.0f)};
    if (!pressed) {
        // Same scheme as button(): the side goes under the face and is left out when pressed. The
        // raised shape spans y 8 to 121, the pressed one 11 to 119.
        fill(img, circle(c + Vec2{0.0f, 5.0f}, 54.0f), shade(cinnabar, 0.55f));
    }
    const Rgba face = pressed ? shade(cinnabar, 0.2f) : cinnabar;
    fill(img, circle(c, 54.0f), radial(c - Vec2{14.0f, 18.0f}, 80.0f, {{0.0f, lighten(face, 0.3f)}, {1.0f, shade(face, 0.35f)}}));
    fill(img, ring(c, 47.0f, 2.0f), withAlpha(goldPale, 0.85f));
    outline(img, ink, 2.0f);
    return img;
}

Image barBack() {
    Image img(256, 32);
    fill(img, box(Vec2{128.0f, 16.0f}, Vec2{126.0f, 14.0f}, 14.0f), withAlpha(ink, 0.85f));
    // The rim is 2 pixels thick, and its inner corner radius is 2 smaller as well, so the round
    // ends keep the same thickness.
    fill(img, subtract(box(Vec2{128.0f, 16.0f}, Vec2{126.0f, 14.0f}, 14.0f), box(Vec2{128.0f, 16.0f}, Vec2{124.0f, 12.0f}, 12.0f)), gold);
    return img;
}

// Uniform along x so a fill amount can crop it anywhere.
Image barFill(Rgba color) {
    Image img(256, 32);
    // Half size 123 by 11 leaves 1 pixel between the fill and the inner edge of the rim in barBack
    // (124 by 12). Both canvases are 256 by 32, so they line up when laid on top of each other.
    fill(img, box(Vec2{128.0f, 16.0f}, Vec2{123.0f, 11.0f}, 11.0f),
         linear(Vec2{0.0f, 5.0f}, Vec2{0.0f, 27.0f}, {{0.0f, lighten(color, 0.45f)}, {0.35f, color}, {1.0f, shade(color, 0.35f)}}));
    fill(img, box(Vec2{128.0f, 10.0f}, Vec2{116.0f, 2.0f}, 2.0f), withAlpha(white, 0.3f));
    return img;
}

}  // namespace

void addInterfacePanels(Catalog& catalog) {
    catalog.addPicture(ResourcePaths::kPanel面板, paperPanel);
    catalog.addPicture(ResourcePaths::kPanel面板_墨, inkPanel);
    catalog.addPicture(ResourcePaths::kPanel提示底, tipStrip);
    catalog.addPicture(ResourcePaths::kPanel格子, slotCell);
    catalog.addPicture(ResourcePaths::kPanel品质框, gradeFrame);
    // Builders with parameters need a lambda to fix their arguments, since the catalog calls a
    // picture function with none. Variants from one builder share their geometry and differ just
    // in colour or state.
    catalog.addPicture(ResourcePaths::kButton按钮, [] { return button(cinnabar, false); });
    catalog.addPicture(ResourcePaths::kButton按钮_按下, [] { return button(cinnabar, true); });
    catalog.addPicture(ResourcePaths::kButton按钮_玉, [] { return button(jade, false); });
    catalog.addPicture(ResourcePaths::kButton按钮_玉_按下, [] { return button(jade, true); });
    catalog.addPicture(ResourcePaths::kButton圆钮, [] { return roundButton(false); });
    catalog.addPicture(ResourcePaths::kButton圆钮_按下, [] { return roundButton(true); });
    catalog.addPicture(ResourcePaths::kBar底, barBack);
    catalog.addPicture(ResourcePaths::kBar血条, [] { return barFill(cinnabar); });
    catalog.addPicture(ResourcePaths::kBar经验条, [] { return barFill(jade); });
    catalog.addPicture(ResourcePaths::kBar波次条, [] { return barFill(gold); });
}

}  // namespace assetgen
