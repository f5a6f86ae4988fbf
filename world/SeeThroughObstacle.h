#pragma once
// An obstacle picture that fades while the hero stands behind it, so the player never loses
// sight of the character in a bamboo grove or behind a wall.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace wl {
class SpriteRenderer;
}

class SeeThroughObstacle : public wl::Component {
 public:
  float fadedAlpha = 0.45f;
  float footWorldY = 0;  // the picture's foot: the hero is behind it when standing higher

  void Awake() override;
  void LateUpdate() override;

 private:
  wl::SpriteRenderer* sprite_ = nullptr;
  wl::Ref<wl::GameObject> hero_;
};
