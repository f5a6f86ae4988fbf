#pragma once

#include "core/Image.h"

namespace assetgen {

// Puts an ink outline of the given radius around everything drawn so far.
void outline(Image& image, Rgba color, float radius);
// Puts a soft coloured glow behind everything drawn so far.
void glow(Image& image, Rgba color, float radius, float strength = 1.0f);
// Puts a blurred, offset shadow behind everything drawn so far.
void dropShadow(Image& image, Vec2 offset, float radius, Rgba color);
// Pulls every pixel's colour toward one colour, keeping its opacity.
void recolor(Image& image, Rgba color, float amount);

struct Placement {
    Vec2 center{};          // where the source centre lands
    float scale = 1.0f;
    float angle = 0.0f;     // radians
    Rgba tint{1.0f, 1.0f, 1.0f, 1.0f};
};
// Draws one picture onto another (bilinear).
void composite(Image& target, const Image& source, const Placement& at);

}  // namespace assetgen
