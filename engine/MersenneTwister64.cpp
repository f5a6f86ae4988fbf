#include "engine/MersenneTwister64.h"

#include <algorithm>

namespace wl {

namespace {
constexpr uint64_t kUpperBits = 0xffffffff80000000ull, kLowerBits = 0x7fffffffull;
constexpr uint64_t kMatrix = 0xb5026f5aa96619e9ull;
constexpr uint64_t kSeedFactor = 6364136223846793005ull;
}  // namespace

// The words before the renewal point are renewed at once, so the first round is the standard's too.
void MersenneTwister64::seed(uint64_t s) {
  words_[0] = s;
  for (size_t i = 1; i < kWords; ++i) words_[i] = kSeedFactor * (words_[i - 1] ^ (words_[i - 1] >> 62)) + i;
  next_ = 0;
  renew_ = static_cast<size_t>(s % kWords);
  Renew(0, renew_);
}

// Word k + 312 of the sequence is made of words k, k + 1 and k + 156. Renewed in order from
// any point, the ring still holds each of them at its place modulo 312: word k is replaced in
// place, k + 1 is not renewed yet, and k + 156 is, exactly when it lies a round ahead. The
// ring is walked in stretches where the three places follow each other without wrapping.
void MersenneTwister64::Renew(size_t first, size_t count) {
  auto renew = [this](size_t i, size_t after, size_t mid) {
    const uint64_t y = (words_[i] & kUpperBits) | (words_[after] & kLowerBits);
    words_[i] = words_[mid] ^ (y >> 1) ^ ((y & 1) ? kMatrix : 0);
  };
  size_t i = first;
  while (count > 0) {
    const size_t end = std::min(i + count, i < kShift ? kShift : kWords - 1);
    count -= end - i;
    if (i < kShift)
      for (; i < end; ++i) renew(i, i + 1, i + kShift);
    else
      for (; i < end; ++i) renew(i, i + 1, i - kShift);
    if (count > 0 && i == kWords - 1) {
      renew(i, 0, i - kShift);
      i = 0;
      --count;
    }
  }
}

uint64_t MersenneTwister64::operator()() {
  if (next_ == renew_) Renew(renew_, kWords);
  uint64_t z = words_[next_];
  next_ = next_ + 1 == kWords ? 0 : next_ + 1;
  z ^= (z >> 29) & 0x5555555555555555ull;
  z ^= (z << 17) & 0x71d67fffeda60000ull;
  z ^= (z << 37) & 0xfff7eee000000000ull;
  z ^= z >> 43;
  return z;
}

}  // namespace wl
