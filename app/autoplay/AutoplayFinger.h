#pragma once
// One of the bot's fingers: a tap is a touch over the middle of a control on one frame and the
// lift at the same point on the next, what a player's tap gives the buttons. A finger, not the
// mouse, because the interface ignores the mouse while the bot's thumb holds the joystick.
#include "engine/GameObject.h"
#include "engine/Math.h"

class AutoplayFinger {
 public:
  explicit AutoplayFinger(int fingerId) : id_(fingerId) {}

  // Touches the control's middle; false (and nothing touched) without a control.
  bool Press(wl::GameObject* control);
  // Lifts a touch of the last frame; true when it did.
  bool Release();
  bool pending() const { return pending_; }

 private:
  int id_;
  bool pending_ = false;
  wl::Vec2 at_;
};
