/*
 * Holds the member toggles and turns them off through their own setters, so graphics and listeners
 * follow. Toggle joins, leaves and reports being turned on; whether a toggle counts as on is read
 * from the toggle each time.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace wl {

void ToggleGroup::Register(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t == toggle; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (auto& ref : toggles_)
    if (Toggle* t = ref.get(); t && t->isActiveAndEnabled() && t->isOn()) on.push_back(t);
  return on;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool keep = allowSwitchOff;
  // Lifted during the loop, since Toggle::Set would otherwise refuse to turn off the last one.
  allowSwitchOff = true;
  for (Toggle* t : ActiveToggles()) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
  allowSwitchOff = keep;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  for (Toggle* t : ActiveToggles())
    if (t != toggle) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
}

}  // namespace wl
