// The branch-free partition leaves items exactly where std::partition does.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "enemies/RVO/PartitionOrder.h"

namespace RVO {
namespace {

// Counts run from 0 to 89, so empty input is covered too. Comparing whole arrays checks the order
// within each side, not just which side an item lands on.
TEST(PartitionOrderTest, LeavesTheOrderOfStdPartition) {
  std::mt19937 rng(8);
  for (int trial = 0; trial < 3000; ++trial) {
    const int count = static_cast<int>(rng() % 90);
    // Sides from all left to all right, and runs of either.
    const unsigned leftPercent = rng() % 101;
    std::vector<unsigned char> goesLeft(static_cast<std::size_t>(count));
    // A share of 0 sends no item left and 100 sends them all.
    for (unsigned char& side : goesLeft) side = rng() % 100 < leftPercent;
    std::vector<int> expected(static_cast<std::size_t>(count));
    std::iota(expected.begin(), expected.end(), 0);
    // Copied before std::partition reorders expected. Each item equals its starting position, so
    // goesLeft can be looked up by either.
    std::vector<int> items = expected;
    const auto middle = std::partition(expected.begin(), expected.end(), [&](int i) { return goesLeft[i] != 0; });
    const int leftCount = static_cast<int>(std::count(goesLeft.begin(), goesLeft.end(), 1));
    ASSERT_EQ(middle - expected.begin(), leftCount);

    std::vector<int> scratch(static_cast<std::size_t>(count));
    partitionBySide(items.data(), count, goesLeft.data(), leftCount, scratch.data());
    ASSERT_EQ(items, expected) << "trial " << trial;
  }
}

}  // namespace
}  // namespace RVO
