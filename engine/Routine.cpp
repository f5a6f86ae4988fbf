/*
 * Runs coroutines from one process-wide list of shared states. Start hands the coroutine frame to
 * a state, lists it and runs it to its first wait; a co_await then records in the state what to
 * wait for, and the two Resume walks, one for fixed steps and one for the other waits, continue
 * the routines that are due. Handles and components hold weak references, so the list keeps the
 * states alive. Ended routines are only marked done; Compact drops them at the end of a walk or of
 * StopAll.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace wl {

struct RoutineState {
  std::coroutine_handle<Routine::promise_type> h;
  Ref<Component> owner;
  bool hasOwner = false;
  WaitKind wait = WaitKind::None;
  uint64_t frame = 0, fixedStep = 0;
  double until = 0;
  std::function<bool()> condition;
  std::weak_ptr<RoutineState> other;
  float progress = 0;
  bool done = false, running = false, stopRequested = false;

  ~RoutineState() {
    if (h) h.destroy();  // a routine still waiting when the scheduler lets go
  }
  // Stamps the current counters, so a NextFrame begun in frame 10 is first ready in frame 11, even
  // if a walk meets the routine again in frame 10.
  void Wait(WaitKind k) {
    wait = k;
    frame = Time::frameCount();
    fixedStep = Time::fixedStepCount();
  }
  void Resume();
  void Finish(bool completed);
  bool Ready() const;
};

namespace {
std::vector<std::shared_ptr<RoutineState>>& All() {
  static std::vector<std::shared_ptr<RoutineState>> list;
  return list;
}
// A routine on the hub also has an empty owner, so hasOwner tells it from one whose component was
// destroyed.
bool OwnerGone(const RoutineState& s) { return s.hasOwner && !s.owner; }

// Routines that ended since the list was last compacted: most frames none has, and then the
// list is not walked a second time.
size_t& EndedSinceCompact() {
  static size_t ended = 0;
  return ended;
}

void Compact() {
  if (EndedSinceCompact() == 0) return;
  auto& all = All();
  all.erase(std::remove_if(all.begin(), all.end(), [](auto& s) { return s->done; }), all.end());
  EndedSinceCompact() = 0;
}

}  // namespace

void RoutineState::Finish(bool completed) {
  if (done) return;
  done = true;
  ++EndedSinceCompact();
  if (completed) progress = 1;
  if (h) {
    auto handle = h;
    // Cleared before the destroy, so that ~RoutineState cannot destroy the frame a second time.
    h = {};
    handle.destroy();  // runs the destructors of the routine's locals
  }
}

void RoutineState::Resume() {
  // While this is set, Stop only leaves a request, since destroying a coroutine that is not
  // suspended is undefined behaviour.
  running = true;
  h.resume();
  running = false;
  auto& p = h.promise();
  if (p.error) {
    try {
      std::rethrow_exception(p.error);
    } catch (const std::exception& e) {
      Log::Error(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
      Log::Error("Routine stopped by an unknown exception");
    }
    Finish(false);
    return;
  }
  // Reaching the end wins over a stop request made during the same run, so progress becomes 1.
  if (h.done()) Finish(true);
  else if (stopRequested) Finish(false);
}

bool RoutineState::Ready() const {
  uint64_t now = Time::frameCount();
  switch (wait) {
    case WaitKind::Frame: return now > frame;
    case WaitKind::GameTime: return now > frame && Time::timeAsDouble() >= until;
    case WaitKind::RealTime: return now > frame && Time::realtimeAsDouble() >= until;
    case WaitKind::Condition: return now > frame && condition();
    case WaitKind::Other: {
      // No frame check here: if the routine at place 5 ends during a walk, a waiter at place 8
      // resumes in that same walk and one at place 3 in the next. An empty or expired handle
      // counts as ended.
      auto o = other.lock();
      return !o || o->done;
    }
    default: return false;
  }
}

// --- handle ---

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->done;
}

float RoutineHandle::progress() const {
  auto s = state_.lock();
  return s ? s->progress : 1.0f;
}

void RoutineHandle::Stop() const {
  auto s = state_.lock();
  if (!s || s->done) return;
  if (s->running) s->stopRequested = true;
  else s->Finish(false);
}

// --- promise ---

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();  // never started
}

std::suspend_never Routine::promise_type::yield_value(float p) {
  state->progress = p;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  state->Wait(WaitKind::Frame);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitFixedStep) {
  state->Wait(WaitKind::Fixed);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  state->Wait(WaitKind::GameTime);
  state->until = Time::timeAsDouble() + w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
  state->Wait(WaitKind::RealTime);
  state->until = Time::realtimeAsDouble() + w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  state->Wait(WaitKind::Condition);
  state->condition = std::move(w.condition);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(RoutineHandle h) {
  state->Wait(WaitKind::Other);
  state->other = h.state_;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& r) {
  Component* owner = state->hasOwner ? state->owner.get() : nullptr;
  // The child runs to its first wait inside Start. If it ends there or is refused, the parent
  // still suspends and goes on when a walk next checks it.
  RoutineHandle child = Routines::Start(std::move(r), owner);
  state->Wait(WaitKind::Other);
  state->other = child.state_;
  return {};
}

// --- scheduler ---

RoutineHandle Routines::Start(Routine r, Component* owner) {
  if (!r.h_) return {};
  if (owner && (owner->IsDestroyed() || !owner->gameObject().activeInHierarchy())) {
    Log::Warning("Routine not started: its owner '" + owner->gameObject().name() + "' is inactive or destroyed");
    return {};
  }
  auto s = std::make_shared<RoutineState>();
  s->h = r.Release();
  // Must precede the first Resume, because the waits write through this pointer.
  s->h.promise().state = s.get();
  s->hasOwner = owner != nullptr;
  s->owner = owner;
  if (owner) {
    auto& mine = owner->routines_;
    std::erase_if(mine, [](auto& w) { return w.expired(); });
    mine.push_back(s);
  }
  All().push_back(s);
  s->Resume();  // runs synchronously to its first wait
  return RoutineHandle(s);
}

void Routines::StopAllOf(Component* owner) {
  // Taken out first, because stopping runs the destructors of the routines' locals, which may
  // start routines on the same owner and change its list.
  auto mine = std::move(owner->routines_);
  owner->routines_.clear();
  for (auto& w : mine) RoutineHandle(w).Stop();
}

void Routines::StopAll() {
  // A copy, so that such destructors can change the list meanwhile. A routine that is running now
  // is only flagged, and Compact leaves it listed.
  auto all = All();
  for (auto& s : all) RoutineHandle(s).Stop();
  Compact();
}

int Routines::RunningCount() {
  int n = 0;
  for (auto& s : All()) n += !s->done;
  return n;
}

void Routines::ResumeFrameWaits() {
  auto& all = All();
  // Routines started by the walk are appended: with n = 5 a new one lands at place 5 and is first
  // looked at in the next walk.
  size_t n = all.size();
  constexpr size_t kAhead = 6;
  // A routine that stops every routine shrinks the list under the walk: end where it ends.
  for (size_t i = 0; i < std::min(n, all.size()); ++i) {
    if (i + kAhead < std::min(n, all.size())) __builtin_prefetch(all[i + kAhead].get());
    // Taken by address: resuming may start routines, which moves the list but not the states,
    // and only ended ones ever leave it.
    RoutineState* s = all[i].get();
    if (s->done || s->wait == WaitKind::Fixed) continue;
    // Checked before Ready, so a condition that uses the destroyed owner is not called.
    if (OwnerGone(*s)) {
      s->Finish(false);
      continue;
    }
    if (s->Ready()) s->Resume();
  }
  Compact();
}

void Routines::ResumeFixedWaits() {
  auto& all = All();
  size_t n = all.size();
  uint64_t step = Time::fixedStepCount();
  for (size_t i = 0; i < std::min(n, all.size()); ++i) {  // as above
    // Most routines wait for frames: pass them by without taking a share of each.
    if (const RoutineState* peek = all[i].get(); peek->done || peek->wait != WaitKind::Fixed || step <= peek->fixedStep)
      continue;
    auto s = all[i];
    if (OwnerGone(*s)) {
      s->Finish(false);
      continue;
    }
    s->Resume();
  }
  Compact();
}

}  // namespace wl
