#pragma once

#include <cstdint>
#include <vector>

#include "core/Image.h"
#include "core/Paint.h"

namespace assetgen {

// Width of a stroke along its length, as fractions of its full width.
struct Taper {
    float head = 0.55f;   // where the brush lands
    float swell = 0.2f;   // how far along it reaches full width
    float tail = 0.15f;   // where it lifts off
};

struct BrushStyle {
    float width = 4.0f;       // full radius in pixels
    Taper taper{};
    float dry = 0.0f;         // 0 wet ink; toward 1 the bristles break up the tail
    float bristles = 7.0f;    // bristle streaks across the stroke
    float rough = 0.6f;       // edge wobble in pixels
    std::uint32_t seed = 7;
    bool wrap = false;
};

// Lays a brush stroke along a polyline.
void stroke(Image& image, const std::vector<Vec2>& path, const Paint& paint, const BrushStyle& style);

std::vector<Vec2> curve(Vec2 a, Vec2 b, Vec2 c, Vec2 d, int steps = 24);
std::vector<Vec2> curve(Vec2 a, Vec2 control, Vec2 b, int steps = 20);
std::vector<Vec2> arc(Vec2 center, float radius, float from, float to, int steps = 32);

}  // namespace assetgen
