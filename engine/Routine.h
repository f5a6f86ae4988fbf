#pragma once
// Resumable routines as C++20 coroutines. A routine is started on a component (it stops when the
// component's object is deactivated or destroyed) or on the process-wide hub (it outlives scenes).
//
//   Routine Blink(SpriteRenderer* s) {
//     for (;;) { s->SetEnabled(!s->enabled()); co_await WaitSeconds{0.5f}; }
//   }
//
// Waits: NextFrame, WaitFixedStep, WaitSeconds (game time, stands still at time scale 0),
// WaitRealSeconds, WaitUntil, a RoutineHandle (until that routine ends) or another Routine
// (started on the same owner, then awaited). `co_yield p` publishes a progress value.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace wl {

class Component;
struct RoutineState;

struct NextFrame {};
struct WaitFixedStep {};
struct WaitSeconds {
  float seconds;
};
struct WaitRealSeconds {
  float seconds;
};
struct WaitUntil {
  std::function<bool()> condition;
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  float progress() const;  // last value the routine published with co_yield (1 once it ended)
  void Stop() const;
  explicit operator bool() const { return IsRunning(); }
  bool operator==(const RoutineHandle& o) const { return !state_.owner_before(o.state_) && !o.state_.owner_before(state_); }

 private:
  friend class Routine;
  std::weak_ptr<RoutineState> state_;
};

enum class WaitKind { None, Frame, Fixed, GameTime, RealTime, Condition, Other };

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;  // set when started; the state owns this frame
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_never yield_value(float progress);

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitFixedStep);
    std::suspend_always await_transform(WaitSeconds w);
    std::suspend_always await_transform(WaitRealSeconds w);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(RoutineHandle h);
    std::suspend_always await_transform(Routine&& r);

    std::exception_ptr error;
  };

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

 private:
  friend struct RoutineState;
  friend class Routines;
  explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
  std::coroutine_handle<promise_type> Release() {
    auto h = h_;
    h_ = {};
    return h;
  }
  std::coroutine_handle<promise_type> h_;
};

// The scheduler. Resumes waiting routines in start order.
class Routines {
 public:
  // owner == nullptr starts the routine on the process-wide hub.
  static RoutineHandle Start(Routine r, Component* owner = nullptr);
  static void StopAllOf(Component* owner);
  static void StopAll();
  static int RunningCount();

  // Called by the frame loop.
  static void ResumeFrameWaits();
  static void ResumeFixedWaits();
};

}  // namespace wl
