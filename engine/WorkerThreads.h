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
  void Run(int parts, const std::function<void(int part)>& job);

 private:
  WorkerThreads();
  void Loop();
  void TakeParts();

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  uint64_t generation_ = 0;
  int active_ = 0;  // workers inside TakeParts; a new Run waits for them to leave the old one
  std::atomic<const std::function<void(int)>*> job_{nullptr};
  std::atomic<int> next_{0}, parts_{0}, remaining_{0};
};

}  // namespace wl
