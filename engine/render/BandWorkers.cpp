/*
 * Spreads the numbered bands of one job over detached threads and the calling thread. Run
 * publishes the job under the mutex and raises the generation to wake the workers, then all of
 * them claim bands from a shared counter until none are left.
 */
#include "engine/render/BandWorkers.h"

#include <algorithm>

#include "engine/Processors.h"

namespace wl {

BandWorkers& BandWorkers::Get() {
  // Never destroyed: the threads wait forever and end with the process.
  static BandWorkers* workers = new BandWorkers;
  return *workers;
}

BandWorkers::BandWorkers() {
  const int cores = AvailableProcessors();
  // The caller works too, so 8 processors give 7 threads, and 1 gives none.
  const int extra = std::clamp(cores - 1, 0, 15);
  for (int i = 0; i < extra; ++i) {
    threads_.emplace_back([this] { Loop(); });
    threads_.back().detach();
  }
}

void BandWorkers::TakeBands() {
  for (;;) {
    const int band = next_.fetch_add(1);
    if (band >= bands_.load()) return;
    (*job_.load())(band);
    // fetch_sub returns the old value, so 1 marks the last band. Notifying under the lock keeps
    // Run from missing it between its check and its sleep.
    if (remaining_.fetch_sub(1) == 1) {
      std::lock_guard lock(mutex_);
      finished_.notify_all();
    }
  }
}

void BandWorkers::Loop() {
  uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return generation_ != seen; });
      seen = generation_;
      ++active_;
    }
    TakeBands();
    std::lock_guard lock(mutex_);
    --active_;
    finished_.notify_all();
  }
}

void BandWorkers::Run(int bands, const std::function<void(int)>& job) {
  if (bands <= 0) return;
  {
    std::unique_lock lock(mutex_);
    // A worker still leaving the previous job could claim a band from half-reset counters.
    finished_.wait(lock, [&] { return active_ == 0; });
    job_ = &job;
    remaining_ = bands;
    bands_ = bands;
    next_ = 0;
    ++generation_;
  }
  wake_.notify_all();
  TakeBands();
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return remaining_.load() == 0; });
}

}  // namespace wl
