// The partition threads run every task of a run exactly once, however runs follow each other:
// back to back while the helpers are still spinning, after a wake, or after they fell asleep.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "enemies/RVO/PartitionThreads.h"

using namespace RVO;

namespace {

// Runs `rounds` runs of `tasks` tasks each; every task counts its own runs.
void expectEachTaskOnce(PartitionThreads& threads, int rounds, int tasks, bool wakeFirst) {
  std::vector<std::atomic<int>> runs(static_cast<std::size_t>(tasks));
  for (int round = 0; round < rounds; ++round) {
    for (auto& r : runs) r.store(0);
    if (wakeFirst) threads.wake();
    const std::function<void(int)> task = [&](int i) { runs[static_cast<std::size_t>(i)].fetch_add(1); };
    threads.run(tasks, task);
    // Everything is done when run returns: a task still running afterwards would show here or
    // in the next round.
    for (int i = 0; i < tasks; ++i) ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << "task " << i << " of " << tasks;
  }
}

}  // namespace

TEST(PartitionThreadsTest, EveryTaskRunsOnceInRunsBackToBack) {
  struct Case {
    int threads;
    int tasks;
    bool wakeFirst;
  };
  for (const Case c : {Case{1, 7, false}, Case{2, 1, false}, Case{2, 3, true}, Case{4, 200, false},
                       Case{4, 5, true}, Case{8, 64, true}, Case{3, 0, false}}) {
    PartitionThreads threads(c.threads);
    EXPECT_EQ(threads.threads(), c.threads);
    expectEachTaskOnce(threads, 500, c.tasks, c.wakeFirst);
  }
}

// Tasks that take turns of very different length, so helpers are caught in every state between
// two runs: still on the last task of a run while the next opens, spinning, asleep.
TEST(PartitionThreadsTest, RunsOfUnevenTasksAfterPausesLoseNoTask) {
  PartitionThreads threads(4);
  for (int round = 0; round < 60; ++round) {
    const int tasks = 1 + round % 9;
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(tasks));
    const std::function<void(int)> task = [&](int i) {
      if (i == round % tasks) std::this_thread::sleep_for(std::chrono::microseconds(300));
      runs[static_cast<std::size_t>(i)].fetch_add(1);
    };
    threads.run(tasks, task);
    for (int i = 0; i < tasks; ++i) ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1) << "round " << round;
    // Every few rounds the helpers outlast their spin and go to sleep.
    if (round % 5 == 4) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// The caller works too: a run whose tasks all wait for one another finishes only if the caller
// and every helper each take one.
TEST(PartitionThreadsTest, CallerAndEveryHelperTakeTasks) {
  for (int count : {2, 4, 6}) {
    PartitionThreads threads(count);
    std::atomic<int> arrived{0};
    const std::function<void(int)> task = [&](int) {
      arrived.fetch_add(1);
      while (arrived.load() < count) std::this_thread::yield();
    };
    threads.run(count, task);
    EXPECT_EQ(arrived.load(), count);
  }
}
