#pragma once
// Threads that run the crowd's partitions of one step side by side. Each partition writes only
// its own agents and its own buffers, so the outcome is the same as running them in order on
// one thread. The caller works too. Helpers spin for a moment after a run (a step runs several
// in a row) and then sleep until the next step wakes them.
#include <atomic>
#include <cstdint>
#include <functional>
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
  // Rouses sleeping helpers ahead of a run, so they are up by the time its tasks come; a step
  // calls it before the work it does alone.
  void wake();
  // Runs task(0) .. task(tasks - 1), each once, and returns when all are done. It does not wait
  // for helpers that were slow to wake and found nothing left: on a busy machine that wait
  // would cost more than the work.
  void run(int tasks, const std::function<void(int)>& task);

 private:
  void help();
  // Takes and runs tasks of the current round until none is left; true if it ran any.
  bool work();

  std::vector<std::thread> helpers_;
  // The round in the high half, the next task to take in the low half. Between rounds the low
  // half reads "none left", so a helper that saw an old round can never take a task of the new
  // one, nor read its task count before the new round is open.
  std::atomic<std::uint64_t> ticket_{0xffffffffu};
  std::atomic<const std::function<void(int)>*> task_{nullptr};  // of the open round
  std::atomic<int> tasks_{0};                                    // of the open round
  // Tasks of the current round not yet finished; the caller sleeps on it when the last ones
  // take long. Apart from the ticket, so finishing a task does not disturb those taking one.
  alignas(64) std::atomic<int> remaining_{0};
  // Bumped by every wake and run: sleeping helpers wait on it. Waiting on an atomic holds no
  // lock, so a helper that loses its processor while waking up holds up nobody.
  alignas(64) std::atomic<std::uint32_t> calls_{0};
  std::atomic<bool> stopping_{false};
};

}  // namespace RVO
