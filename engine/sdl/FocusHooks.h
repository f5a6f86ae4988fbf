#pragma once
// What happens when the desktop window loses and regains focus: the game clock stops (time
// scale 0) and sound is muted; on return the previous time scale comes back and sound resumes.
// Audio registers its mute through SetMuteHook (once, at start-up; it survives Engine::Reset).
#include <functional>

namespace wl {

class FocusHooks {
 public:
  // Called with true on focus loss, false on focus gain.
  static void SetMuteHook(std::function<void(bool muted)> hook);

  // Called by the window backend; repeated notices of the same state are ignored.
  static void FocusLost();
  static void FocusGained();
  static bool paused();
};

}  // namespace wl
