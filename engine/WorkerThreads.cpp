/*
 * Splits a job into numbered parts that the caller and a fixed set of detached threads claim from
 * one atomic ticket. Run publishes the job, then the ticket, wakes the threads, takes parts itself
 * and waits until remaining_ reaches 0.
 */
#include "engine/WorkerThreads.h"

#include <algorithm>

#include "engine/Processors.h"

namespace wl {

WorkerThreads& WorkerThreads::Get() {
  // Never destroyed: the threads wait forever and end with the process.
  static WorkerThreads* workers = new WorkerThreads;
  return *workers;
}

WorkerThreads::WorkerThreads() {
  const int cores = AvailableProcessors();
  // 8 processors give 7 extra threads, 1 gives none.
  const int extra = std::clamp(cores - 1, 0, 15);
  for (int i = 0; i < extra; ++i) {
    threads_.emplace_back([this] { Loop(); });
    threads_.back().detach();
  }
}

void WorkerThreads::TakeParts(uint64_t generation) {
  for (;;) {
    uint64_t ticket = ticket_.load(std::memory_order_acquire);
    // The next part sits in the low 16 bits, so adding 1 to the ticket claims it.
    const int part = static_cast<int>(ticket & 0xFFFF);
    const int parts = static_cast<int>(ticket >> 16 & 0xFFFF);
    if (ticket >> 32 != generation || part >= parts) return;
    // Read before the claim: a claim that holds proves this Run still waits for the part.
    const std::function<void(int)>* job = job_.load(std::memory_order_acquire);
    if (!ticket_.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acq_rel)) continue;
    (*job)(part);
    if (remaining_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      // Without the lock, the notify could fall between Run's check and its sleep and be lost.
      std::lock_guard lock(mutex_);
      finished_.notify_all();
    }
  }
}

void WorkerThreads::Loop() {
  uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return generation_ != seen; });
      seen = generation_;
    }
    TakeParts(seen);
  }
}

void WorkerThreads::Run(int parts, const std::function<void(int)>& job) {
  if (parts <= 0) return;
  const uint64_t generation = (ticket_.load(std::memory_order_relaxed) >> 32) + 1;
  job_.store(&job, std::memory_order_relaxed);
  remaining_.store(parts, std::memory_order_relaxed);
  // Stored last with release, so whoever acquires this ticket also sees job_ and remaining_.
  ticket_.store(generation << 32 | static_cast<uint64_t>(parts) << 16, std::memory_order_release);
  {
    std::lock_guard lock(mutex_);
    generation_ = generation;
  }
  wake_.notify_all();
  TakeParts(generation);
  std::unique_lock lock(mutex_);
  // Claimed parts may still be running, and they use the caller's job.
  finished_.wait(lock, [&] { return remaining_.load(std::memory_order_acquire) == 0; });
}

}  // namespace wl
