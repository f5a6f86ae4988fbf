#pragma once

#include <cstdint>

#include "art/Axis.h"
#include "core/Image.h"

namespace assetgen {

struct TierLook;

// Small parts several item and character pictures share.

// A silk tassel hanging from `anchor`, swaying by `sway` pixels.
void drawTassel(Image& image, Vec2 anchor, float length, float sway, Rgba color, std::uint32_t seed);
// A cloth-wrapped grip between two points along an axis.
void drawWrappedGrip(Image& image, const Axis& axis, float from, float to, float halfWidth, Rgba cloth);
// A metal band around a shaft at one point along an axis.
void drawBand(Image& image, const Axis& axis, float along, float halfWidth, Rgba metal);
// A wooden shaft with grain between two points along an axis.
void drawShaft(Image& image, const Axis& axis, float from, float to, float halfWidth, Rgba woodColor, std::uint32_t seed);

}  // namespace assetgen
