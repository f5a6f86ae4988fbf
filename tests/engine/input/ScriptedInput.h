#pragma once
// A backend that behaves like the window backend: each frame it starts a new input frame and
// then feeds that frame's scripted events.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Backend.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace wl::testsupport {

class ScriptedInput : public HeadlessBackend {
 public:
  void SampleInput() override {
    Input::BeginFrame();
    if (next_ < frames_.size()) frames_[next_++]();
  }
  // Queues the events of one more frame.
  void Then(std::function<void()> feed) { frames_.push_back(std::move(feed)); }

 private:
  std::vector<std::function<void()>> frames_;
  size_t next_ = 0;
};

// Installs a ScriptedInput for one test and puts a plain headless backend back afterwards.
class ScriptedInputScope {
 public:
  ScriptedInputScope() {
    auto b = std::make_unique<ScriptedInput>();
    script = b.get();
    Engine::Get().SetBackend(std::move(b));
  }
  ~ScriptedInputScope() { Engine::Get().SetBackend(std::make_unique<HeadlessBackend>()); }
  ScriptedInput* script;
};

// Runs one frame with the given feeds.
inline void Frame(ScriptedInput& s, std::function<void()> feed = [] {}) {
  s.Then(std::move(feed));
  Engine::Get().RunFrames(1, 1 / 60.f);
}

}  // namespace wl::testsupport
