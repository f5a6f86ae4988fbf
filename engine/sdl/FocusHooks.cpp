/*
 * Keeps one paused flag that lets only the first notice of a focus loss or gain change the time
 * scale and call the mute hook.
 */
#include "engine/sdl/FocusHooks.h"

#include "engine/Engine.h"
#include "engine/Time.h"

namespace wl {
namespace {
struct State {
  std::function<void(bool)> mute;
  std::function<void()> hidden;
  bool paused = false;
  float savedScale = 1;
};
State& S() {
  static State s = [] {
    // A reset test run must not inherit a pause from an earlier one.
    Engine::Get().AddResetHook([] { S().paused = false; });
    return State{};
  }();
  return s;
}
}  // namespace

void FocusHooks::SetMuteHook(std::function<void(bool muted)> hook) { S().mute = std::move(hook); }
void FocusHooks::SetHiddenHook(std::function<void()> hook) { S().hidden = std::move(hook); }

void FocusHooks::FocusLost() {
  State& s = S();
  // A second loss would save the scale 0 set by the first, and the clock would never restart.
  if (s.paused) return;
  s.paused = true;
  s.savedScale = Time::timeScale();
  Time::SetTimeScale(0);
  if (s.mute) s.mute(true);
}

void FocusHooks::FocusGained() {
  State& s = S();
  if (!s.paused) return;
  s.paused = false;
  // Overwrites any time scale set during the pause.
  Time::SetTimeScale(s.savedScale);
  if (s.mute) s.mute(false);
}

bool FocusHooks::paused() { return S().paused; }

void FocusHooks::Hidden() {
  // Pauses first, so the hook runs with the clock stopped; only FocusGained resumes it.
  FocusLost();
  if (S().hidden) S().hidden();
}

}  // namespace wl
