#pragma once
// A value between minValue and maxValue set by pressing or dragging along the track. The fill
// rectangle spans from the start to the value and the handle sits at the value; the track is
// the handle's parent (else the fill's parent, else the slider itself).
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIEvent.h"

namespace wl {

class Slider : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped (and rounded for whole numbers); listeners run only when the value changes.
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  UIRect* fillRect() const { return fill_.get(); }
  UIRect* handleRect() const { return handle_.get(); }
  void SetFillRect(UIRect* r);
  void SetHandleRect(UIRect* r);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals() const;
  void SetFromPointer(const PointerEventData& eventData);
  UIRect& Track() const;

  float value_ = 0;
  Ref<UIRect> fill_;
  Ref<UIRect> handle_;
};

}  // namespace wl
