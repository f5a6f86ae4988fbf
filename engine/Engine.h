#pragma once
// The frame loop. One frame, always in this order:
//   1. input is sampled by the backend
//   2. pending Starts run (components created since the last frame)
//   3. fixed steps, while the scaled accumulator holds 0.02 s (at most Time::kMaxFixedStepsPerFrame):
//        FixedUpdate of every component, then physics (bodies move, trigger enter/leave notices),
//        then routines waiting for a fixed step
//   4. Update of every component, in creation order
//   5. routines waiting for a frame, game seconds, real seconds, a condition or another routine
//   6. LateUpdate
//   7. rendering (the backend decides; headless draws only when a screenshot is asked for)
//   8. deferred destruction
// A headless run steps frames with an exact frame time, so the same inputs give the same result.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Backend.h"

namespace wl {

class Engine {
 public:
  static Engine& Get();

  void SetBackend(std::unique_ptr<Backend> backend);
  Backend& backend() { return *backend_; }

  void Frame(float realDeltaSeconds);
  void RunFrames(int count, float frameSeconds);

  // Quit requests are honoured by the main loop between frames.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Hooks for engine modules (physics, audio) that run inside a frame phase.
  void SetPhysicsStep(std::function<void(float)> step) { physicsStep_ = std::move(step); }
  void AddResetHook(std::function<void()> hook) { resetHooks_.push_back(std::move(hook)); }

  // Destroys every object (survivors too), stops all routines, resets the clocks; for tests.
  void Reset();

 private:
  Engine();
  std::unique_ptr<Backend> backend_;
  std::function<void(float)> physicsStep_;
  std::vector<std::function<void()>> resetHooks_;
  bool quitRequested_ = false;
};

}  // namespace wl
