#pragma once
// Follows the player and turns the view by 45 degrees on Q (left) or E (right), one turn at a time.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class RotatingCamera : public wl::Component {
 public:
  static constexpr float k旋转角度 = 45;

  float rotateTime = 0.2f;
  wl::Ref<wl::GameObject> player;
  bool isRotating = false;

  void Start() override;
  void Update() override;

 private:
  wl::Routine Rotate(float angle, float time);
};
