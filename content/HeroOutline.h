#pragma once
// Keeps the hero readable in a crowd: while an enemy stands in front of him (lower on the
// ground, overlapping his figure), a copy of his picture with a bright rim is drawn over the
// enemy bodies.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"

class HeroOutline描边 : public wl::Component {
 public:
  static constexpr int kOrder = 19;  // over every body, under the bars
  static constexpr float kProbeRadius = 0.45f;  // round the middle of the figure
  static constexpr float kProbeHeight = 0.45f;
  wl::Ref<wl::SpriteRenderer> body;   // the hero's animated picture
  wl::Ref<wl::SpriteRenderer> copy;   // on a child of the body, drawn at kOrder
  int enemyLayer = 0;

  void LateUpdate() override;
  // An enemy body overlapping the middle of his figure, standing lower on the ground than feet.
  bool EnemyInFront(wl::Vec3 feet) const;
};
