#pragma once
// Counts heap allocations made while a counter lives, for tests that a steady-state step
// allocates nothing. The test program's global operator new and delete are replaced (in
// AllocationCounter.cpp) by ones that go to malloc and free and, while any counter is active,
// count every allocation on every thread (worker threads of a step included).
//
//   wl::test::AllocationCounter counter;
//   world.Step();
//   EXPECT_EQ(counter.allocations(), 0u);
#include <cstddef>
#include <cstdint>

namespace wl::test {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  // Allocations (calls of operator new of any form) and bytes asked for since this counter
  // started. Counters may nest or overlap; each sees everything made during its own life.
  uint64_t allocations() const;
  uint64_t bytes() const;

 private:
  uint64_t allocationsAtStart_;
  uint64_t bytesAtStart_;
};

}  // namespace wl::test
