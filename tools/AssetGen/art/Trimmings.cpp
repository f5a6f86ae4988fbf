/*
 * Paints small parts onto a picture the caller already has, in the order called, so later parts
 * cover earlier ones. Tassels hang in plain image space, while grips, bands and shafts are placed
 * by distance along an axis and offset across it, which lets them follow a weapon at any slant.
 * Nothing is kept between calls; varied texture comes from the seed passed in.
 */
#include "art/Trimmings.h"

#include "core/Brush.h"
#include "core/Fill.h"
#include "core/Palette.h"

namespace assetgen {

void drawTassel(Image& image, Vec2 anchor, float length, float sway, Rgba color, std::uint32_t seed) {
    fill(image, circle(anchor, 3.2f), palette::gold);
    const Vec2 knot = anchor + Vec2{sway * 0.2f, 6.0f};
    fill(image, ellipse(knot, 3.0f, 4.0f), shade(color, 0.2f));
    for (int i = 0; i < 3; ++i) {
        // The strands start 2.6 pixels apart and end 3.9 apart, so the tassel fans out as it
        // falls.
        const float spread = (static_cast<float>(i) - 1.0f) * 2.6f;
        const Vec2 end = knot + Vec2{sway + spread * 1.5f, length};
        BrushStyle style;
        style.width = 3.2f;
        style.taper = Taper{0.9f, 0.1f, 0.25f};
        style.dry = 0.35f;
        style.bristles = 4.0f;
        // One tassel uses three consecutive seeds, so 11 gives 11, 12 and 13.
        style.seed = seed + static_cast<std::uint32_t>(i);
        stroke(image, curve(knot + Vec2{spread, 0.0f}, knot + Vec2{spread * 0.5f, length * 0.6f}, end),
               linear(knot, end, {{0.0f, color}, {1.0f, lighten(color, 0.25f)}}), style);
    }
}

void drawWrappedGrip(Image& image, const Axis& axis, float from, float to, float halfWidth, Rgba cloth) {
    fill(image, capsule(axis.at(from), axis.at(to), halfWidth), shade(cloth, 0.15f));
    // Diagonal wraps, lighter on their lit side.
    for (float a = from + 2.0f; a < to - 1.0f; a += 5.0f) {
        fill(image, capsule(axis.at(a, -halfWidth * 0.9f), axis.at(a + 3.0f, halfWidth * 0.9f), 1.1f),
             lighten(cloth, 0.3f));
    }
}

void drawBand(Image& image, const Axis& axis, float along, float halfWidth, Rgba metal) {
    // The box is turned with the axis, so its long side lies across the shaft.
    fill(image, box(axis.at(along), Vec2{2.2f, halfWidth}, 1.0f, axis.angle()),
         linear(axis.at(along, -halfWidth), axis.at(along, halfWidth),
                {{0.0f, lighten(metal, 0.5f)}, {0.5f, metal}, {1.0f, shade(metal, 0.4f)}}));
}

void drawShaft(Image& image, const Axis& axis, float from, float to, float halfWidth, Rgba woodColor,
               std::uint32_t seed) {
    // One cross-section at the start sets the light for the whole shaft, since a linear gradient
    // does not change along its length.
    fill(image, capsule(axis.at(from), axis.at(to), halfWidth),
         mottled(linear(axis.at(from, -halfWidth), axis.at(from, halfWidth),
                        {{0.0f, lighten(woodColor, 0.35f)}, {0.55f, woodColor}, {1.0f, shade(woodColor, 0.45f)}}),
                 0.25f, 5.0f, seed));
}

}  // namespace assetgen
