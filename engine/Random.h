#pragma once
// Uniform draws only. The shared generator is unseeded in the game and seeded by tests and autoplay.
#include <cstdint>

#include "engine/MersenneTwister64.h"

namespace wl {

class Rng {
 public:
  Rng();  // seeded from the system
  explicit Rng(uint64_t seed) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }
  float Range(float minInclusive, float maxInclusive);
  int Range(int minInclusive, int maxExclusive);  // returns min when the range is empty
  float Value() { return Range(0.0f, 1.0f); }

 private:
  MersenneTwister64 gen_;
};

class Random {
 public:
  static float Range(float minInclusive, float maxInclusive) { return Shared().Range(minInclusive, maxInclusive); }
  static int Range(int minInclusive, int maxExclusive) { return Shared().Range(minInclusive, maxExclusive); }
  static float Value() { return Shared().Value(); }
  static void Seed(uint64_t seed) { Shared().Seed(seed); }
  static Rng& Shared();
};

}  // namespace wl
