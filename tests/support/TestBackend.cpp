#include "tests/support/TestBackend.h"

namespace wl::test {

void TestBackend::SampleInput() {
  HeadlessBackend::SampleInput();
  if (frames_.empty()) return;
  // Taken off first: a feed may queue more input for later frames.
  std::vector<std::function<void()>> now = std::move(frames_.front());
  frames_.pop_front();
  for (auto& feed : now) feed();
}

void TestBackend::Queue(std::function<void()> feed, int framesAhead) {
  if (framesAhead < 0) framesAhead = 0;
  if (frames_.size() <= static_cast<size_t>(framesAhead)) frames_.resize(framesAhead + 1);
  frames_[framesAhead].push_back(std::move(feed));
}

}  // namespace wl::test
