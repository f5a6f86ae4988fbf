#pragma once
// A few threads kept for splitting one picture into bands of rows. Run hands out band numbers
// until all are done and returns only then; the calling thread draws bands too.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace wl {

class BandWorkers {
 public:
  static BandWorkers& Get();  // started on first use, one thread per spare core (at most 15)

  int threadCount() const { return static_cast<int>(threads_.size()) + 1; }
  void Run(int bands, const std::function<void(int band)>& job);

 private:
  BandWorkers();
  void Loop();
  void TakeBands();

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  uint64_t generation_ = 0;
  int active_ = 0;  // workers inside TakeBands; a new Run waits for them to leave the old one
  std::atomic<const std::function<void(int)>*> job_{nullptr};
  std::atomic<int> next_{0}, bands_{0}, remaining_{0};
};

}  // namespace wl
