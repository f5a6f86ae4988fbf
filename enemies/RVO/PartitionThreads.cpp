#include "enemies/RVO/PartitionThreads.h"

namespace RVO {

PartitionThreads::PartitionThreads(int threads) {
  for (int i = 1; i < threads; ++i) helpers_.emplace_back([this] { help(); });
}

PartitionThreads::~PartitionThreads() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

void PartitionThreads::work(std::uint32_t round, const std::function<void(int)>* task, int tasks) {
  std::uint64_t ticket = ticket_.load();
  for (;;) {
    const auto index = static_cast<int>(ticket & 0xffffffffu);
    if (static_cast<std::uint32_t>(ticket >> 32) != round || index >= tasks) return;
    if (!ticket_.compare_exchange_weak(ticket, ticket + 1)) continue;
    // The task is not finished, so the round (and `task`) is still alive.
    (*task)(index);
    if (remaining_.fetch_sub(1) == 1) {
      std::lock_guard lock(mutex_);
      done_.notify_all();
    }
    ticket = ticket_.load();
  }
}

void PartitionThreads::run(int tasks, const std::function<void(int)>& task) {
  if (helpers_.empty() || tasks <= 1) {
    for (int i = 0; i < tasks; ++i) task(i);
    return;
  }
  std::uint32_t round;
  {
    std::lock_guard lock(mutex_);
    task_ = &task;
    tasks_ = tasks;
    round = ++round_;
    remaining_.store(tasks);
    ticket_.store(static_cast<std::uint64_t>(round) << 32);
  }
  wake_.notify_all();
  work(round, &task, tasks);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return remaining_.load() == 0; });
}

void PartitionThreads::help() {
  std::uint32_t seen = 0;
  for (;;) {
    const std::function<void(int)>* task;
    int tasks;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
      if (stopping_) return;
      seen = round_;
      task = task_;
      tasks = tasks_;
    }
    work(seen, task, tasks);
  }
}

}  // namespace RVO
