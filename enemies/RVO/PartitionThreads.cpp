#include "enemies/RVO/PartitionThreads.h"

#include <chrono>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace RVO {

namespace {

using Clock = std::chrono::steady_clock;
// How long a helper stays up after its last task, and how long the caller spins for the others'
// last tasks before it sleeps: longer than the gaps between the runs of one step, far shorter
// than the gap between steps.
constexpr auto kSpin = std::chrono::microseconds(200);
constexpr int kSpinsPerClockRead = 64;
constexpr std::uint64_t kNoneLeft = 0xffffffffu;

void relax() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#else
  std::this_thread::yield();
#endif
}

}  // namespace

PartitionThreads::PartitionThreads(int threads) {
  for (int i = 1; i < threads; ++i) helpers_.emplace_back([this] { help(); });
}

PartitionThreads::~PartitionThreads() {
  stopping_.store(true);
  {
    std::lock_guard lock(mutex_);
    calls_.fetch_add(1);
  }
  wake_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

void PartitionThreads::wake() {
  if (helpers_.empty()) return;
  calls_.fetch_add(1);
  // A helper counts itself before it checks calls_, so either it sees the new count or it is
  // counted here. The lock keeps the notice from falling between its check and its wait.
  if (sleepers_.load() > 0) {
    std::lock_guard lock(mutex_);
    wake_.notify_all();
  }
}

bool PartitionThreads::work() {
  bool ran = false;
  std::uint64_t ticket = ticket_.load();
  for (;;) {
    const auto index = static_cast<std::uint32_t>(ticket);
    if (index == kNoneLeft) return ran;
    // A count of a newer round is only set once the ticket has been closed, and then the take
    // below fails.
    if (static_cast<int>(index) >= tasks_.load()) return ran;
    if (!ticket_.compare_exchange_weak(ticket, ticket + 1)) continue;
    // The task is not finished, so the round (and its task) is still alive.
    (*task_.load())(static_cast<int>(index));
    finishTask();
    ran = true;
    ticket = ticket_.load();
  }
}

void PartitionThreads::finishTask() {
  if (remaining_.fetch_sub(1) == 1 && callerWaiting_.load()) {
    std::lock_guard lock(mutex_);
    done_.notify_all();
  }
}

void PartitionThreads::run(int tasks, const std::function<void(int)>& task) {
  if (helpers_.empty() || tasks <= 1) {
    for (int i = 0; i < tasks; ++i) task(i);
    return;
  }
  const std::uint64_t round = ((ticket_.load() >> 32) + 1) << 32;
  ticket_.store(round | kNoneLeft);
  task_.store(&task);
  tasks_.store(tasks);
  remaining_.store(tasks);
  ticket_.store(round);
  wake();
  work();
  const Clock::time_point until = Clock::now() + kSpin;
  for (int spins = 1; remaining_.load() != 0; ++spins) {
    relax();
    if (spins % kSpinsPerClockRead != 0 || Clock::now() < until) continue;
    // A helper holding the last task lost its processor: sleep until it is done.
    callerWaiting_.store(true);
    {
      std::unique_lock lock(mutex_);
      done_.wait(lock, [this] { return remaining_.load() == 0; });
    }
    callerWaiting_.store(false);
  }
}

void PartitionThreads::help() {
  // Not read from calls_: the first run may have bumped it before this thread got going.
  std::uint32_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      sleepers_.fetch_add(1);
      wake_.wait(lock, [&] { return stopping_.load() || calls_.load() != seen; });
      sleepers_.fetch_sub(1);
    }
    if (stopping_.load()) return;
    // Up: take whatever rounds come until none has come for a while. `seen` is read before
    // each look at the ticket, so a round opened after the last look also changes calls_.
    Clock::time_point quietSince = Clock::now();
    for (int spins = 1;; ++spins) {
      seen = calls_.load();
      if (work()) {
        quietSince = Clock::now();
        continue;
      }
      if (stopping_.load()) return;
      relax();
      if (spins % kSpinsPerClockRead == 0 && Clock::now() - quietSince > kSpin) break;
    }
  }
}

}  // namespace RVO
