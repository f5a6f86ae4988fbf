#include "combat/SpriteBar.h"

#include "engine/GameObject.h"
#include "engine/render/Texture.h"

void SpriteBar血条::Awake() {
  if (!fill) return;
  fullScale_ = fill->transform().localScale();
  fullPosition_ = fill->transform().localPosition();
}

void SpriteBar血条::SetFillAmount(float amount) {
  fillAmount_ = wl::Clamp01(amount);
  wl::SpriteRenderer* f = fill.get();
  if (!f) return;
  // The picture is centred on its pivot, so shift it by the lost half to keep the left end still.
  const float fullWidth = f->sprite ? f->sprite->worldSize().x * fullScale_.x : 0;
  wl::Transform& t = f->transform();
  t.SetLocalScale({fullScale_.x * fillAmount_, fullScale_.y, fullScale_.z});
  t.SetLocalPosition({fullPosition_.x - (1 - fillAmount_) * fullWidth / 2, fullPosition_.y, fullPosition_.z});
}
