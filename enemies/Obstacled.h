#pragma once
// Turns the box colliders of a map object (and its children) into static crowd obstacles when
// the object is created. The crowd manager builds the obstacle tree when it starts.
#include "engine/Component.h"

class Obstacled地图障碍物体 : public wl::Component {
 public:
  void Awake() override;
};
