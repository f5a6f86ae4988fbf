#pragma once
// How a floating number looks: it pops in a little larger than it settles, and a critical hit
// (its "BJ" prefix) is larger still with a dark red rim, so it reads on snow, sand and grass.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/TextMesh.h"

class NumberPop飘字表现 : public wl::Component {
 public:
  static constexpr float kPopSeconds = 0.14f;
  static constexpr float kCriticalScale = 1.6f;

  wl::Ref<wl::TextMesh> text;
  wl::Color rim{0.08f, 0.06f, 0.05f, 0.9f};
  wl::Color criticalRim{0.35f, 0.02f, 0.0f, 1};
  wl::Color paleRim{0.96f, 0.93f, 0.86f, 0.9f};

  void LateUpdate() override;

 private:
  std::string shown_;  // the text last styled; a new one starts a new pop
  float age_ = 0;
  bool critical_ = false;
  bool dark_ = false;
};
