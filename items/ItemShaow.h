#pragma once
// A dark copy of a dropped sprite, laid under it as its shadow.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"

class ItemShaow : public wl::Component {
 public:
  wl::Ref<wl::SpriteRenderer> itemsprite;  // the sprite to copy
  wl::SpriteRenderer* shaodwsprite = nullptr;

  void Awake() override;
};
