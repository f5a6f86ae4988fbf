#pragma once
// A bar drawn in the world from two pictures: a back and a fill that shrinks toward its left
// end. Enemies carry their health bars this way, since UI images only live on the canvas.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"

class SpriteBar血条 : public wl::Component {
 public:
  wl::Ref<wl::SpriteRenderer> fill;  // a child of the bar; its placement at creation is the full bar

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // kept in 0..1

  void Awake() override;

 private:
  wl::Vec3 fullScale_{1, 1, 1};
  wl::Vec3 fullPosition_;
  float fillAmount_ = 1;
};
