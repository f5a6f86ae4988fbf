#pragma once

#include <cstdint>

#include "core/Image.h"
#include "core/Paint.h"
#include "core/Shape.h"

namespace assetgen {

// How a filled edge looks.
struct Edge {
    float soft = 1.0f;          // anti-alias width in pixels
    float rough = 0.0f;         // brush-like wobble of the edge, in pixels
    float roughScale = 6.0f;    // size of one wobble, in pixels
    std::uint32_t seed = 1;
    bool wrap = false;          // wrap around the picture edges (seamless tiles)
};

void fill(Image& image, const Shape& shape, const Paint& paint, const Edge& edge = {});
inline void fill(Image& image, const Shape& shape, Rgba color, const Edge& edge = {}) {
    fill(image, shape, solid(color), edge);
}

}  // namespace assetgen
