/*
 * Keeps a control's on state, its check graphic and its group in step. Clicks and both setters end
 * in Set, which may refuse to turn off the group's last active toggle.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace wl {

void Toggle::SetGraphic(Graphic* checkmark) {
  graphic_ = checkmark;
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_.get() == group) return;
  if (ToggleGroup* old = group_.get()) old->Unregister(this);
  group_ = group;
  if (!group) return;
  group->Register(this);
  if (isOn_ && isActiveAndEnabled()) group->NotifyToggleOn(this, true);
}

void Toggle::OnEnable() {
  ShowGraphic();
  // A toggle that arrives on turns the rest of its group off.
  if (ToggleGroup* g = group_.get(); g && isOn_) g->NotifyToggleOn(this, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
  if (grouped && !on && !g->allowSwitchOff && g->ActiveToggles().size() <= 1) return;  // the last one on stays on
  // Stored before the group is told. The group turns the others off through this same method, and
  // each may go off only while more than one is on, so this toggle must already count.
  isOn_ = on;
  if (grouped && on) g->NotifyToggleOn(this, notify);
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() const {
  if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

}  // namespace wl
