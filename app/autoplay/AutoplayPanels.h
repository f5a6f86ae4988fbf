#pragma once
// The bot's hand on the panels that stand between it and play: it taps the login button,
// buys the cheapest card of the level-up choice that the merit reaches (or closes it), revives or restarts on the death screen,
// and stays on the current stage when a stage choice comes up. It taps with the mouse, a press
// on one frame and the release on the next, so the buttons see what a player's tap gives them.
#include <map>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayMouse.h"

class AutoplayPanels {
 public:
  // Once per frame, in the input step. True when it tapped this frame.
  bool Feed();

 private:
  struct Seen {
    int frames = 0;   // frames the panel has been open
    int presses = 0;  // taps made on it so far
    int lastPress = -1000;
  };
  // The buttons to try on a panel, one per tap, the last one repeated.
  static const std::vector<std::string>* ButtonsFor(const std::string& panelName);

  std::map<std::string, Seen> seen_;
  AutoplayMouse mouse_;
};
