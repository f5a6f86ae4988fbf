#pragma once
// The bot's hand on the panels that stand between it and play: it taps the login button, buys
// the cheapest card of the level-up choice that the merit reaches (or closes it), revives
// through the advert on its first death and starts anew on later ones, and on the stage
// choice and the map switch does what its errand asks (raise the level, go to another stage)
// or leaves things as they are. It taps with a finger, a press on one frame and the lift on
// the next, so the buttons see what a player's tap gives them; a button not on screen yet
// is tried again later.
#include <map>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayFinger.h"

// Why the bot walked onto a pad.
enum class AutoplayErrand { None, RaiseLevel, SwitchMap };

class AutoplayPanels {
 public:
  // Once per frame, in the input step. True when it tapped this frame.
  bool Feed(AutoplayErrand errand = AutoplayErrand::None);

 private:
  struct Seen {
    int frames = 0;   // frames the panel has been open
    int presses = 0;  // taps made on it so far
    int lastPress = -1000;
  };
  // The buttons to try on a panel, one per tap, the last one repeated; empty: not ours to tap.
  std::vector<std::string> ButtonsFor(const std::string& panelName, AutoplayErrand errand) const;

  std::map<std::string, Seen> seen_;
  AutoplayFinger finger_{2};  // the thumb and the button finger are 0 and 1
  int deathScreens_ = 0;  // death screens seen so far
};
