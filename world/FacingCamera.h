#pragma once
// Keeps the object's direct children turned like the main camera.
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

class FacingCamera : public wl::Component {
 public:
  std::vector<wl::Transform*> childs;

  void Start() override;
  void Update() override;
};
