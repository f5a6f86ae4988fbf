#pragma once

#include <cstdint>
#include <vector>

#include "core/Color.h"

namespace assetgen {

// RGBA picture in premultiplied floats; drawing blends "over" what is there.
class Image {
public:
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Blends a straight colour over the pixel with the given coverage.
    void blend(int x, int y, Rgba color, float coverage);
    // Blends a premultiplied colour over the pixel.
    void blendPremultiplied(int x, int y, Rgba premultiplied);
    Rgba premultiplied(int x, int y) const { return pixels_[index(x, y)]; }
    void setPremultiplied(int x, int y, Rgba value) { pixels_[index(x, y)] = value; }
    float alpha(int x, int y) const { return pixels_[index(x, y)].a; }
    // Bilinear premultiplied sample; outside the picture is transparent.
    Rgba sample(float x, float y) const;

    // 8-bit straight RGBA rows, top to bottom.
    std::vector<std::uint8_t> toRgba8() const;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

}  // namespace assetgen
