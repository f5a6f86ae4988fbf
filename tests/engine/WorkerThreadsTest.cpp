#include "engine/WorkerThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

using wl::WorkerThreads;

// Runs back to back, of varying sizes and with parts of uneven cost, so workers that wake late
// for one Run meet the next: every Run does each of its parts exactly once and returns only
// when all are done.
TEST(WorkerThreadsTest, EachRunDoesEveryPartOnceAndReturnsWhenAllAreDone) {
  constexpr int kMostParts = 70;
  std::vector<std::atomic<int>> done(kMostParts);
  std::atomic<uint64_t> sink{0};
  for (int run = 0; run < 3000; ++run) {
    const int parts = 1 + run % kMostParts;
    for (auto& d : done) d.store(0);
    WorkerThreads::Get().Run(parts, [&](int part) {
      uint64_t x = part;
      for (int i = 0, n = (part % 7) * 200; i < n; ++i) x = x * 6364136223846793005ull + 1442695040888963407ull;
      sink.fetch_add(x, std::memory_order_relaxed);
      done[part].fetch_add(1);
    });
    for (int part = 0; part < kMostParts; ++part)
      ASSERT_EQ(done[part].load(), part < parts ? 1 : 0) << "run " << run << ", part " << part;
  }
}
