// The processor count follows the affinity mask, not the machine: a thread limited to one or two
// processors sees one or two.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/Processors.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

TEST(ProcessorsTest, AtLeastOneAndNoMoreThanTheMachine) {
  EXPECT_GE(wl::AvailableProcessors(), 1);
  if (std::thread::hardware_concurrency() > 0) {
    EXPECT_LE(wl::AvailableProcessors(), static_cast<int>(std::thread::hardware_concurrency()));
  }
}

#if defined(__linux__)
TEST(ProcessorsTest, FollowsTheAffinityMask) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
  std::vector<int> allowed;
  for (int cpu = 0; cpu < CPU_SETSIZE && allowed.size() < 2; ++cpu)
    if (CPU_ISSET(cpu, &all)) allowed.push_back(cpu);
  for (std::size_t keep = 1; keep <= allowed.size(); ++keep) {
    int seen = 0;
    std::thread probe([&] {
      cpu_set_t some;
      CPU_ZERO(&some);
      for (std::size_t i = 0; i < keep; ++i) CPU_SET(allowed[i], &some);
      if (sched_setaffinity(0, sizeof(some), &some) == 0) seen = wl::AvailableProcessors();
    });
    probe.join();
    EXPECT_EQ(seen, static_cast<int>(keep));
  }
}
#endif

}  // namespace
