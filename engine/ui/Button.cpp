/*
 * Passes a pointer click on to the listeners while the button is live and interactable.
 */
#include "engine/ui/Button.h"

namespace wl {

void Button::OnPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace wl
