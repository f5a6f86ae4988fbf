#pragma once
// Keeps the hero readable in a crowd: while an enemy stands in front of him (lower on the
// ground, overlapping his figure), a copy of his picture with a bright rim is drawn over the
// enemy bodies.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"

class HeroOutline描边 : public wl::Component {
 public:
  static constexpr int kOrder = 19;  // over every body, under the bars
  wl::Ref<wl::SpriteRenderer> body;   // the hero's animated picture
  wl::Ref<wl::SpriteRenderer> copy;   // on a child of the body, drawn at kOrder
  int enemyLayer = 0;

  void LateUpdate() override;
};
