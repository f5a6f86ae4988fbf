#pragma once
// Animations of a transform over time, run on the process-wide routine hub. A tween stops by
// itself when its object is destroyed, and a new tween of the same kind on the same object
// replaces the running one so two never fight.
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/tween/Ease.h"

namespace wl {

class Transform;

class Tween {
 public:
  // Eases the local scale from its current value to `target` over `seconds`, ending exactly on
  // it. With ignoreTimeScale it runs on real time, so it still plays while the game is paused.
  static RoutineHandle ScaleTo(Transform& transform, Vec3 target, float seconds, Ease ease = Ease::OutBack,
                               bool ignoreTimeScale = false);
};

}  // namespace wl
