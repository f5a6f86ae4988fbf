#pragma once

#include <cstdint>

#include "core/Vec2.h"

namespace assetgen {

// Straight (non-premultiplied) colour; the image stores premultiplied values.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

constexpr Rgba hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

constexpr Rgba mix(Rgba a, Rgba b, float t) {
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}
constexpr Rgba withAlpha(Rgba c, float alpha) { return {c.r, c.g, c.b, alpha}; }
// Toward ink black (amount > 0) keeping alpha.
constexpr Rgba shade(Rgba c, float amount) { return mix(c, Rgba{0.05f, 0.05f, 0.07f, c.a}, amount); }
// Toward rice-paper white keeping alpha.
constexpr Rgba lighten(Rgba c, float amount) { return mix(c, Rgba{1.0f, 0.98f, 0.93f, c.a}, amount); }

}  // namespace assetgen
