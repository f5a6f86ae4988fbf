#pragma once
// Runs a demo scene's set-up a given number of frames after the scene was built: once every
// object has woken (templates have taken their parts), or later still, when what it shows must
// follow a frame the scene has already drawn (a hit flash).
#include <functional>

#include "engine/Component.h"

class OnStart : public wl::Component {
 public:
  std::function<void()> run;
  int frames = 0;  // frames to let pass first

  void Update() override {
    if (frames-- == 0 && run) run();
  }
};
