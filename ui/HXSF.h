#pragma once
// Breathing for ever, one step per frame: grow to maxScale, shrink to minScale, again.
// Disabling stops it at scale 1.
#include "engine/Component.h"
#include "engine/Routine.h"

class HXSF呼吸缩放效果 : public wl::Component {
 public:
  float scaleSpeed = 1;
  float maxScale = 1.2f;
  float minScale = 1;

  void OnEnable() override;
  void OnDisable() override;

 private:
  wl::Routine 呼吸();
};
