#pragma once
// The headless backend with input queued by the test: each frame starts the input frame as the
// window backend does, then feeds the events queued for that frame, so a test's key, pointer and
// touch reach the game through the same calls a window's events do.
#include <deque>
#include <functional>
#include <vector>

#include "engine/Backend.h"

namespace wl::test {

class TestBackend : public HeadlessBackend {
 public:
  void SampleInput() override;
  // Events for the frame `framesAhead` frames from now (0: the next frame).
  void Queue(std::function<void()> feed, int framesAhead = 0);
  void Clear() { frames_.clear(); }

 private:
  std::deque<std::vector<std::function<void()>>> frames_;
};

}  // namespace wl::test
