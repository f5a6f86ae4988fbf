#pragma once
// Base of the controls a player operates (buttons, toggles, sliders): the interactable switch
// and the tint of the target graphic for the normal, highlighted, pressed and disabled states.
// A control is interactable only while its own switch and every enclosing canvas group allow it.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/PointerHandlers.h"

namespace wl {

class Graphic;

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };
  struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  };
  ColorBlock colors;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool IsInteractable() const;
  State currentState() const;
  Color CurrentTint() const;

  // The graphic tinted by the state; the graphic on the same object unless set.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);

  void Awake() override;
  void OnDisable() override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  Ref<Graphic> target_;
};

}  // namespace wl
