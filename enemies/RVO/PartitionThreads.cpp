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

// One turn of a spin. Now and then the processor is offered to whoever waits for it: on a busy
// machine a spinning thread must not keep out the one holding the work it waits for.
void relax(int spins) {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
  if (spins % kSpinsPerClockRead == 0) std::this_thread::yield();
#else
  static_cast<void>(spins);
  std::this_thread::yield();
#endif
}

}  // namespace

PartitionThreads::PartitionThreads(int threads) {
  for (int i = 1; i < threads; ++i) helpers_.emplace_back([this] { help(); });
}

PartitionThreads::~PartitionThreads() {
  stopping_.store(true);
  calls_.fetch_add(1);
  calls_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

void PartitionThreads::wake() {
  if (helpers_.empty()) return;
  calls_.fetch_add(1);
  // No call into the system unless a helper sleeps. Only one is woken here and it wakes the
  // others, so the caller does not pay for every wake-up.
  calls_.notify_one();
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
    if (remaining_.fetch_sub(1) == 1) remaining_.notify_all();
    ran = true;
    ticket = ticket_.load();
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
  for (int spins = 1;; ++spins) {
    const int left = remaining_.load();
    if (left == 0) return;
    if (spins % kSpinsPerClockRead == 0 && Clock::now() >= until) {
      // A helper holding one of the last tasks lost its processor: sleep until it is done.
      remaining_.wait(left);
    } else {
      relax(spins);
    }
  }
}

void PartitionThreads::help() {
  // Not read from calls_: the first run may have bumped it before this thread got going.
  std::uint32_t seen = 0;
  for (;;) {
    calls_.wait(seen);
    if (stopping_.load()) return;
    calls_.notify_all();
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
      relax(spins);
      if (spins % kSpinsPerClockRead == 0 && Clock::now() - quietSince > kSpin) break;
    }
  }
}

}  // namespace RVO
