#pragma once
// The engine's few threads, kept for splitting one job into parts (a picture's bands of rows, the
// physics step's colliders). Run hands out part numbers until all are done and returns only
// then; the calling thread takes parts too, and with no spare cores (the web) does them all.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace wl {

class WorkerThreads {
 public:
  static WorkerThreads& Get();  // started on first use, one thread per spare core (at most 15)

  int threadCount() const { return static_cast<int>(threads_.size()) + 1; }
  // One caller at a time; parts below 65,536.
  void Run(int parts, const std::function<void(int part)>& job);

 private:
  WorkerThreads();
  void Loop();
  void TakeParts(uint64_t generation);

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  uint64_t generation_ = 0;  // of the latest Run, for waking; written under mutex_
  // The latest Run's generation, part count and next part in one word, so a worker that wakes
  // late can only take a part of the Run under way: never waiting for such a worker, a Run
  // starts at once and waits only for parts already taken.
  std::atomic<uint64_t> ticket_{0};
  std::atomic<const std::function<void(int)>*> job_{nullptr};
  std::atomic<int> remaining_{0};
};

}  // namespace wl
