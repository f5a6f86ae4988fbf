/*
 * Produces a repeatable number stream from one 64-bit state. Other draws all go through next(), so
 * call order matters: adding a draw changes those after it.
 */
#pragma once

#include <cstdint>

namespace assetgen {

// Fixed-seed generator so every build writes the same bytes.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    std::uint32_t next() {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
    }
    // Uniform in [0, 1).
    float unit() { return static_cast<float>(next() & 0xFFFFFF) / 16777216.0f; }
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    // Gives 0 to n - 1, for n above zero; a raw 20 with n = 6 gives 2.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint64_t state_;
};

}  // namespace assetgen
