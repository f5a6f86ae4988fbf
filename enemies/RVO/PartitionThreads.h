#pragma once
// Threads that run the crowd's partitions of one step side by side. Each partition writes only
// its own agents and its own buffers, so the outcome is the same as running them in order on
// one thread. The caller works too; the others sleep between steps.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace RVO {

class PartitionThreads {
 public:
  // threads counts the caller; 1 starts none.
  explicit PartitionThreads(int threads);
  ~PartitionThreads();
  PartitionThreads(const PartitionThreads&) = delete;
  PartitionThreads& operator=(const PartitionThreads&) = delete;

  int threads() const { return static_cast<int>(helpers_.size()) + 1; }
  // Runs task(0) .. task(tasks - 1), each once, and returns when all are done. It does not wait
  // for helpers that were slow to wake and found nothing left: on a busy machine that wait
  // would cost more than the work.
  void run(int tasks, const std::function<void(int)>& task);

 private:
  void help();
  // Takes and runs tasks of `round` until none is left or another round has begun; `task` is
  // only followed for a task taken, when the round is sure to be alive.
  void work(std::uint32_t round, const std::function<void(int)>* task, int tasks);

  std::vector<std::thread> helpers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(int)>* task_ = nullptr;  // of the current round, under mutex_
  int tasks_ = 0;
  std::uint32_t round_ = 0;  // bumped for every run, under mutex_
  // The round in the high half, the next task to take in the low half: a helper still on an old
  // round can never take a task of the new one.
  std::atomic<std::uint64_t> ticket_{0};
  std::atomic<int> remaining_{0};  // tasks of the current round not yet finished
  bool stopping_ = false;
};

}  // namespace RVO
