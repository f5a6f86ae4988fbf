#pragma once
// Lets an object's trail emit only while the object is in play, so a pooled object does not
// streak from where it was parked.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/TrailRenderer.h"

class 拖尾显示 : public wl::Component {
 public:
  void Awake() override { trail_ = GetComponent<wl::TrailRenderer>(); }
  void OnEnable() override {
    if (trail_) trail_->emitting = true;
  }
  void OnDisable() override {
    if (trail_) trail_->emitting = false;
  }

 private:
  wl::Ref<wl::TrailRenderer> trail_;
};
