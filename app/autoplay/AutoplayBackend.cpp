/*
 * Passes input sampling and drawing on to the wrapped platform and adds up the wall time that the
 * bot and the drawing take, until a Take call hands a total over.
 */
#include "app/autoplay/AutoplayBackend.h"

#include <chrono>
#include <utility>

namespace {
template <class F>
double MillisecondsOf(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

AutoplayBackend::AutoplayBackend(std::unique_ptr<wl::Backend> platform, std::function<void()> bot)
    : platform_(std::move(platform)), bot_(std::move(bot)) {}

void AutoplayBackend::SampleInput() {
  platform_->SampleInput();
  botMs_ += MillisecondsOf(bot_);
}

void AutoplayBackend::Render() {
  renderMs_ += MillisecondsOf([this] { platform_->Render(); });
}

// Reading also zeroes the sum, so each stretch is reported once.
double AutoplayBackend::TakeBotMs() { return std::exchange(botMs_, 0.0); }

double AutoplayBackend::TakeRenderMs() { return std::exchange(renderMs_, 0.0); }
