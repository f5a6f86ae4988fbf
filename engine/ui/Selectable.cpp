/*
 * Works out the control's state on demand from the interactable switch and two pointer flags,
 * which the handlers merely set and clear. The target graphic keeps a link back here and asks for
 * the tint when it computes its colour.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace wl {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableOf(gameObject()); }

Selectable::State Selectable::currentState() const {
  // The order sets the priority: a pressed control stays Pressed after the pointer leaves it,
  // until the up event.
  if (!IsInteractable()) return State::Disabled;
  if (pointerDown_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

Color Selectable::CurrentTint() const {
  switch (currentState()) {
    case State::Disabled: return colors.disabled;
    case State::Pressed: return colors.pressed;
    case State::Highlighted: return colors.highlighted;
    case State::Normal: break;
  }
  return colors.normal;
}

Graphic* Selectable::targetGraphic() const { return target_ ? target_.get() : GetComponent<Graphic>(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // Another control may have claimed the old graphic since, so its link is cleared only if it
  // still points here.
  if (Graphic* old = target_.get(); old && old->tintSource_ == this) old->tintSource_ = nullptr;
  target_ = graphic;
  if (graphic) graphic->tintSource_ = this;
}

void Selectable::Awake() {
  if (!target_) SetTargetGraphic(GetComponent<Graphic>());
}

void Selectable::OnDisable() {
  // Keeps the control from coming back highlighted or pressed when enabled again.
  pointerInside_ = false;
  pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnPointerDown(PointerEventData&) { pointerDown_ = true; }
void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }

}  // namespace wl
