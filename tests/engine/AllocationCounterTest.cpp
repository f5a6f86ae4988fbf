#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

using wl::test::AllocationCounter;

namespace {
// Kept out of the compiler's sight, so a new and delete pair cannot be folded away.
std::vector<std::unique_ptr<std::string>> kept;

struct alignas(64) Wide {
  char bytes[64];
};
}  // namespace

TEST(AllocationCounterTest, CountsEveryFormOfNewWhileActive) {
  kept.reserve(8);
  AllocationCounter counter;
  EXPECT_EQ(counter.allocations(), 0u);
  kept.push_back(std::make_unique<std::string>(100, 'x'));  // the object and its long buffer
  auto array = std::make_unique<int[]>(10);
  auto wide = std::make_unique<Wide>();
  EXPECT_EQ(counter.allocations(), 4u);
  EXPECT_GE(counter.bytes(), sizeof(std::string) + 101 + 10 * sizeof(int) + sizeof(Wide));
  EXPECT_EQ(reinterpret_cast<uintptr_t>(wide.get()) % 64, 0u);
  kept.clear();
}

TEST(AllocationCounterTest, SeesOnlyItsOwnLifetime) {
  kept.reserve(8);
  kept.push_back(std::make_unique<std::string>(100, 'x'));  // before: not seen
  AllocationCounter outer;
  kept.push_back(std::make_unique<std::string>(100, 'y'));
  {
    AllocationCounter inner;
    kept.push_back(std::make_unique<std::string>(100, 'z'));
    EXPECT_EQ(inner.allocations(), 2u);
  }
  EXPECT_EQ(outer.allocations(), 4u) << "the outer counter sees the inner one's allocations too";
  kept.clear();
  EXPECT_EQ(outer.allocations(), 4u) << "freeing is not allocating";
}

TEST(AllocationCounterTest, CountsEveryThreadAtOnce) {
  constexpr int kThreads = 4, kEach = 1000;
  AllocationCounter counter;
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t)
    workers.emplace_back([] {
      std::vector<std::unique_ptr<std::string>> mine;
      mine.reserve(kEach);
      for (int i = 0; i < kEach; ++i) mine.push_back(std::make_unique<std::string>(100, 'w'));
    });
  for (auto& w : workers) w.join();
  // Each worker: its vector's block and two per string; starting the threads adds a few.
  EXPECT_GE(counter.allocations(), static_cast<uint64_t>(kThreads * (1 + 2 * kEach)));
  EXPECT_LT(counter.allocations(), static_cast<uint64_t>(kThreads * (1 + 2 * kEach) + 64));
}
