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
  const int extra = std::clamp(cores - 1, 0, 15);
  for (int i = 0; i < extra; ++i) {
    threads_.emplace_back([this] { Loop(); });
    threads_.back().detach();
  }
}

void WorkerThreads::TakeParts() {
  for (;;) {
    const int part = next_.fetch_add(1);
    if (part >= parts_.load()) return;
    (*job_.load())(part);
    if (remaining_.fetch_sub(1) == 1) {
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
      ++active_;
    }
    TakeParts();
    std::lock_guard lock(mutex_);
    --active_;
    finished_.notify_all();
  }
}

void WorkerThreads::Run(int parts, const std::function<void(int)>& job) {
  if (parts <= 0) return;
  {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return active_ == 0; });
    job_ = &job;
    remaining_ = parts;
    parts_ = parts;
    next_ = 0;
    ++generation_;
  }
  wake_.notify_all();
  TakeParts();
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return remaining_.load() == 0; });
}

}  // namespace wl
