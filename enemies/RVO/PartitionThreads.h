#pragma once
// Threads that run the crowd's partitions of one step side by side. Each partition writes only
// its own agents and its own buffers, so the outcome is the same as running them in order on
// one thread. The caller works too; the others sleep between steps.
#include <atomic>
#include <condition_variable>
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
  // Runs task(0) .. task(tasks - 1), each once, and returns when all are done.
  void run(int tasks, const std::function<void(int)>& task);

 private:
  void help();
  void work();

  std::vector<std::thread> helpers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(int)>* task_ = nullptr;
  int tasks_ = 0;
  std::atomic<int> next_{0};
  int busy_ = 0;          // helpers still working on this round
  unsigned round_ = 0;    // bumped for every run
  bool stopping_ = false;
};

}  // namespace RVO
