#pragma once
// The portal's look: it opens ("isOn") when the player steps in, and stays open.
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/Component.h"

class 传送门控制器 : public wl::Component {
 public:
  wl::Ref<wl::Animator> animator;

  void OnTriggerEnter2D(wl::Collider2D& other) override;
};
