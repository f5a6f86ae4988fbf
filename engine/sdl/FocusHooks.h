#pragma once
// What happens when the desktop window loses and regains focus: the game clock stops (time
// scale 0) and sound is muted; on return the previous time scale comes back and sound resumes.
// Audio registers its mute through SetMuteHook (once, at start-up; it survives Engine::Reset).
// Going out of sight (a phone app sent to the background, a browser tab hidden, a minimised
// window) is a focus loss that also runs the hidden hook: the process may be ended from there
// without another word, so the game keeps its save then.
#include <functional>

namespace wl {

class FocusHooks {
 public:
  // Called with true on focus loss, false on focus gain.
  static void SetMuteHook(std::function<void(bool muted)> hook);

  static void SetHiddenHook(std::function<void()> hook);

  // Called by the window backend; repeated notices of the same state are ignored.
  static void FocusLost();
  static void FocusGained();
  // Every notice runs the hidden hook: each may be the last chance.
  static void Hidden();
  static bool paused();
};

}  // namespace wl
