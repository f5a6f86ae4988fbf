#pragma once

#include <cstdint>

#include "core/Vec2.h"

namespace assetgen {

// Smooth value noise in [0, 1]. A positive period makes it repeat every
// `period` lattice cells, which is what seamless tiles need.
class Noise {
public:
    explicit Noise(std::uint32_t seed, int period = 0) : seed_(seed), period_(period) {}

    float value(Vec2 p) const;
    // Several octaves; each octave doubles the frequency (and the period).
    float fbm(Vec2 p, int octaves) const;

private:
    float at(int x, int y) const;

    std::uint32_t seed_;
    int period_;
};

}  // namespace assetgen
