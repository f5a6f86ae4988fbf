#pragma once
// A control that runs its click listeners when a press is released over it.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace wl {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace wl
