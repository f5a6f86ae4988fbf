#pragma once
// An on/off control; clicking flips it. The check graphic is shown only while on. In a group,
// turning one on turns the others off.
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace wl {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Listeners run only when the value changes.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* checkmark);
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnEnable() override;
  void OnPointerClick(PointerEventData& eventData) override;

 private:
  void Set(bool on, bool notify);
  void ShowGraphic() const;

  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
};

}  // namespace wl
