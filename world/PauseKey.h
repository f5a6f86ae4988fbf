#pragma once
// On desktop, Escape opens the pause screen over running play and closes it again (as its
// continue button does). Sits on a stage's manager object.
#include "engine/Component.h"

class PauseKey暂停按键 : public wl::Component {
 public:
  void Update() override;
};
