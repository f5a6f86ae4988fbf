#pragma once
// On desktop, Escape or the controller's start button opens the pause screen over running play;
// start closes it again (as its continue button does), Escape through the screen's close button.
// Sits on a stage's manager object.
#include "engine/Component.h"

class PauseKey暂停按键 : public wl::Component {
 public:
  void Update() override;
  void LateUpdate() override;

 private:
  // Play was running as the last frame ended: a key that closed another screen this frame
  // must not open the pause screen in its place.
  bool wasRunning_ = false;
};
