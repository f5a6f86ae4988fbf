#pragma once
// The 64-bit Mersenne Twister: the very numbers of std::mt19937_64. The standard engine renews
// all 312 words of its state on every 312th draw, counted from the seeding; thousands of
// generators seeded in the same frame and drawn alike (one per enemy) then all renew in the same
// frame, a stall of milliseconds every few seconds. This one renews at a point of the round
// that depends on the seed, so such generators renew in different frames.
#include <array>
#include <cstddef>
#include <cstdint>

namespace wl {

class MersenneTwister64 {
 public:
  using result_type = uint64_t;
  static constexpr uint64_t default_seed = 5489u;

  explicit MersenneTwister64(uint64_t s = default_seed) { seed(s); }
  void seed(uint64_t s);
  uint64_t operator()();
  static constexpr uint64_t min() { return 0; }
  static constexpr uint64_t max() { return ~uint64_t{0}; }

 private:
  static constexpr size_t kWords = 312, kShift = 156;
  void Renew(size_t first, size_t count);

  std::array<uint64_t, kWords> words_{};
  size_t next_ = 0;   // the word the next draw returns
  size_t renew_ = 0;  // where the draws find the words all used and the whole ring is renewed
};

}  // namespace wl
