#pragma once
// The 64-bit Mersenne Twister: the very numbers of std::mt19937_64, but the state is renewed a
// cache line (eight words) at a time as the draws reach it, instead of all 312 words on every
// 312th draw. Thousands of generators seeded in the same frame and drawn alike (one per enemy)
// would otherwise all renew in the same frame, a stall of milliseconds every few seconds.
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
  static constexpr size_t kWords = 312, kShift = 156, kRenewed = 8;
  static_assert(kWords % kRenewed == 0);
  void Renew(size_t first);

  std::array<uint64_t, kWords> words_{};
  size_t next_ = 0;  // the word the next draw returns, renewed with its group when the draws reach it
};

}  // namespace wl
