#pragma once
// Makes its toggles exclusive: at most one is on. Unless switching off is allowed, the one that
// is on cannot be turned off by clicking it. A group may start with none on.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace wl {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  // Live member toggles that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  void NotifyToggleOn(Toggle* toggle, bool notify);
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace wl
