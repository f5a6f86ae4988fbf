#pragma once
// The bot's mouse: a tap is a press over the middle of a control on one frame and the release
// at the same point on the next, what a player's tap gives the buttons.
#include "engine/GameObject.h"
#include "engine/Math.h"

class AutoplayMouse {
 public:
  // Presses over the control's middle; false (and nothing pressed) without a control.
  bool Press(wl::GameObject* control);
  // Releases a press of the last frame; true when it did.
  bool Release();
  bool pending() const { return pending_; }

 private:
  bool pending_ = false;
  wl::Vec2 at_;
};
