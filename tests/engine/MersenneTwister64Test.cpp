// The generator behind every random draw gives the numbers of the standard 64-bit Mersenne
// Twister, through many renewals of its state and after seeding again, so seeded runs play as
// they always did.
#include "engine/MersenneTwister64.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/Random.h"

TEST(MersenneTwister64Test, DrawsTheStandardSequence) {
  // Seeds whose renewal points lie at the start, one word in, in the middle and at the end of the round.
  for (uint64_t seed : {uint64_t{0}, uint64_t{1}, uint64_t{5489}, uint64_t{311}, uint64_t{0x7fffffff}, ~uint64_t{0}}) {
    wl::MersenneTwister64 ours(seed);
    std::mt19937_64 standard(seed);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours(), standard()) << "seed " << seed << ", draw " << i;
  }
  wl::MersenneTwister64 plain;
  for (int i = 1; i < 10000; ++i) plain();
  EXPECT_EQ(plain(), 9981545732273789042ull);  // the standard's own check of the default seed
}

TEST(MersenneTwister64Test, SeedingAgainStartsTheSequenceOver) {
  wl::MersenneTwister64 ours(7);
  for (int i = 0; i < 500; ++i) ours();  // in the middle of a renewal round
  ours.seed(11);
  std::mt19937_64 standard(11);
  for (int i = 0; i < 700; ++i) ASSERT_EQ(ours(), standard()) << i;
}

// Whole-number draws go through the standard distribution, which asks for as many bits as it needs.
TEST(MersenneTwister64Test, RangesDrawWhatTheStandardEngineWould) {
  wl::Rng rng(42);
  std::mt19937_64 standard(42);
  for (int i = 0; i < 1000; ++i) {
    const int lo = -i, hi = i * 7 + 3;
    ASSERT_EQ(rng.Range(lo, hi), std::uniform_int_distribution<int>(lo, hi - 1)(standard)) << i;
  }
}
