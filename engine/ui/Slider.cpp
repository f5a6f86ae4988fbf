/*
 * Converts a value between two limits into anchors for the fill and the handle, and a pointer
 * position back into a value. Set is where a value is clamped, rounded and stored; only a change
 * moves the visuals and can notify listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/UIRect.h"

namespace wl {
namespace {

bool Horizontal(Slider::Direction d) { return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft; }
bool Reversed(Slider::Direction d) { return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom; }

UIRect* ParentRectOf(const UIRect* r) {
  // A missing rectangle or parent yields null, which lets Track try its next choice.
  GameObject* p = r ? r->gameObject().parent() : nullptr;
  return p ? p->GetComponent<UIRect>() : nullptr;
}

}  // namespace

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Also works with the limits swapped: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Clamp01(t)); }

void Slider::SetFillRect(UIRect* r) {
  fill_ = r;
  UpdateVisuals();
}

void Slider::SetHandleRect(UIRect* r) {
  handle_ = r;
  UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
  // std::clamp needs its low bound first, and minValue may be the larger one.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  // With whole numbers, a drag within one step ends here and raises no event.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() const {
  float t = normalizedValue();
  bool h = Horizontal(direction), rev = Reversed(direction);
  // Replaces the component along the slider and keeps the other. At t = 0.3 the fill spans 0 to
  // 0.3, or 0.7 to 1 when reversed.
  auto along = [h](Vec2 v, float a) { return h ? Vec2{a, v.y} : Vec2{v.x, a}; };
  if (UIRect* f = fill_.get())
    f->SetAnchors(along(f->anchorMin(), rev ? 1 - t : 0), along(f->anchorMax(), rev ? 1 : t));
  if (UIRect* hd = handle_.get()) {
    float a = rev ? 1 - t : t;
    hd->SetAnchors(along(hd->anchorMin(), a), along(hd->anchorMax(), a));
  }
}

UIRect& Slider::Track() const {
  // The handle's anchors are fractions of its parent, so measuring the pointer there puts the
  // handle under it.
  if (UIRect* r = ParentRectOf(handle_.get())) return *r;
  if (UIRect* r = ParentRectOf(fill_.get())) return *r;
  if (auto* r = GetComponent<UIRect>()) return *r;
  return *gameObject().AddComponent<UIRect>();
}

void Slider::SetFromPointer(const PointerEventData& e) {
  UIRect& track = Track();
  Vec2 local;
  if (!track.ScreenPointToLocalPoint(e.position, e.pressEventCamera, local)) return;
  Rect r = track.rect();
  bool h = Horizontal(direction);
  float size = h ? r.w : r.h;
  if (size <= 0) return;
  // On a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 once reversed.
  float t = h ? (local.x - r.x) / size : (local.y - r.y) / size;
  SetNormalizedValue(Reversed(direction) ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  e.useDragThreshold = false;  // the handle follows the finger from the first movement
  SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e);
}

}  // namespace wl
