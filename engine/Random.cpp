#include "engine/Random.h"

#include <random>

namespace wl {

Rng::Rng() : gen_(std::random_device{}()) {}

float Rng::Range(float a, float b) {
  if (!(b > a)) return a;
  // 24 random bits give every float step in [0, 1] with both ends reachable.
  uint64_t bits = gen_() >> 40;
  float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
  return a + (b - a) * t;
}

int Rng::Range(int a, int b) {
  if (b <= a) return a;
  std::uniform_int_distribution<int> d(a, b - 1);
  return d(gen_);
}

Rng& Random::Shared() {
  static Rng rng;
  return rng;
}

}  // namespace wl
