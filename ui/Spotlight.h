#pragma once
// The tutorial's dark screen with a round hole: everything farther than _Silder from _Center
// (canvas units from the canvas's centre) is darkened. It stands in for a spotlight material's
// two parameters.
#include "engine/ui/Graphic.h"

class Spotlight聚光 : public wl::Graphic {
 public:
  wl::Vec2 _Center;
  float _Silder = 0;

  void DrawUI(wl::DrawList& list, float groupAlpha) override;
};
