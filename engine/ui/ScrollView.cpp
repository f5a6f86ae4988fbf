/*
 * Scrolls by changing the content's anchored position. Dragging, the wheel and gliding all go
 * through MoveContent, which keeps the content within the viewport. A drag stores where pointer
 * and content started; LateUpdate samples the velocity while it lasts and afterwards feeds a
 * decaying velocity back into MoveContent.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIRect.h"

namespace wl {
namespace {

float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

UIRect& ScrollView::viewport() const {
  if (UIRect* v = viewport_.get()) return *v;
  if (auto* r = GetComponent<UIRect>()) return *r;
  return *gameObject().AddComponent<UIRect>();
}

ScrollView::Bounds ScrollView::Measure() const {
  UIRect& view = viewport();
  Rect vr = view.rect();
  auto corners = content_->GetWorldCorners();
  const Transform& vt = view.transform();
  // Corners 0 and 2 serve as the content's minimum and maximum, brought into the viewport's local
  // space so that they compare directly with its rectangle.
  return {vt.InverseTransformPoint(corners[0]).xy(), vt.InverseTransformPoint(corners[2]).xy(), {vr.x, vr.y},
          {vr.xMax(), vr.yMax()}};
}

Vec2 ScrollView::MoveContent(Vec2 delta) {
  if (!content_) return {};
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  Bounds b = Measure();
  Vec2 applied;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float lo = Axis(b.contentMin, axis) + Axis(delta, axis), hi = Axis(b.contentMax, axis) + Axis(delta, axis);
    float vlo = Axis(b.viewMin, axis), vhi = Axis(b.viewMax, axis);
    // Corrects the requested move so that no gap opens. With a view of 0 to 100 and content of -50
    // to 150, a delta of 60 would put lo at 10; shift becomes -10 and 50 is applied.
    float shift = 0;
    if (hi - lo <= vhi - vlo) shift = axis == 0 ? vlo - lo : vhi - hi;  // fits: pinned left or top
    else if (lo > vlo) shift = vlo - lo;
    else if (hi < vhi) shift = vhi - hi;
    Axis(applied, axis) = Axis(delta, axis) + shift;
  }
  if (applied.x != 0 || applied.y != 0) content_->SetAnchoredPosition(content_->anchoredPosition() + applied);
  return applied;
}

float ScrollView::NormalizedOnAxis(int axis) const {
  if (!content_) return axis == 0 ? 0.0f : 1.0f;
  Bounds b = Measure();
  float extra = (Axis(b.contentMax, axis) - Axis(b.contentMin, axis)) - (Axis(b.viewMax, axis) - Axis(b.viewMin, axis));
  if (extra <= 0) return axis == 0 ? 0.0f : 1.0f;
  // Content of -150 to 150 in a view of -50 to 50 has 200 extra, and (-50 + 150) / 200 = 0.5.
  return Clamp01((Axis(b.viewMin, axis) - Axis(b.contentMin, axis)) / extra);
}

void ScrollView::SetNormalizedOnAxis(int axis, float t) {
  if (!content_) return;
  Bounds b = Measure();
  float extra = (Axis(b.contentMax, axis) - Axis(b.contentMin, axis)) - (Axis(b.viewMax, axis) - Axis(b.viewMin, axis));
  if (extra <= 0) return;
  Vec2 d;
  // The inverse of NormalizedOnAxis: the content's low edge goes to t * extra below the view's.
  // Clamping t keeps the result in bounds without MoveContent.
  Axis(d, axis) = (Axis(b.viewMin, axis) - Clamp01(t) * extra) - Axis(b.contentMin, axis);
  content_->SetAnchoredPosition(content_->anchoredPosition() + d);
  // Otherwise a running glide would carry the content away from the position just set.
  velocity_ = {};
}

float ScrollView::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollView::SetVerticalNormalizedPosition(float t) { SetNormalizedOnAxis(1, t); }
float ScrollView::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
void ScrollView::SetHorizontalNormalizedPosition(float t) { SetNormalizedOnAxis(0, t); }

bool ScrollView::LocalPointer(Vec2 screen, const PointerEventData& e, Vec2& local) const {
  return viewport().ScreenPointToLocalPoint(screen, e.pressEventCamera, local);
}

void ScrollView::OnBeginDrag(PointerEventData& e) {
  // From the press, so the content stays under the finger across the drag threshold.
  if (!content_ || !isActiveAndEnabled() || !LocalPointer(e.pressPosition, e, pointerStart_)) return;
  dragging_ = true;
  velocity_ = {};
  contentStart_ = content_->anchoredPosition();
}

void ScrollView::OnDrag(PointerEventData& e) {
  Vec2 local;
  if (!dragging_ || !content_ || !LocalPointer(e.position, e, local)) return;
  // Measured from the start of the drag, so a pointer that went past an end must come back as far
  // before the content moves again.
  Vec2 target = contentStart_ + (local - pointerStart_);
  MoveContent(target - content_->anchoredPosition());
}

void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::OnScroll(PointerEventData& e) {
  // The wheel turned away from the user shows what lies above (or to the left).
  float notches = e.scrollDelta.y;
  // With both axes enabled the wheel scrolls vertically only.
  Vec2 d = vertical ? Vec2{0, -notches} : Vec2{notches, 0};
  velocity_ = {};
  MoveContent(d * scrollSensitivity);
}

void ScrollView::LateUpdate() {
  if (!content_) return;
  float dt = Time::unscaledDeltaTime();
  if (dragging_) {
    Vec2 pos = content_->anchoredPosition();
    // Blending smooths uneven pointer movement: a frame of 0.02 s takes a fifth of the newest
    // speed. hasLast_ skips the first pass, which has no earlier position to compare.
    if (hasLast_ && dt > 0) velocity_ = Vec2::Lerp(velocity_, (pos - lastPosition_) / dt, dt * 10);
  } else if (inertia && dt > 0 && velocity_.SqrMagnitude() > 0) {
    // The power makes the decay independent of frame rate: two steps of 0.5 s at 0.135 multiply by
    // about 0.367 each, together 0.135.
    velocity_ *= std::pow(decelerationRate, dt);
    Vec2 want = velocity_ * dt;
    Vec2 moved = MoveContent(want);
    // Each axis stops on its own; a difference between the wanted and the applied movement shows
    // that MoveContent held it back.
    for (int axis = 0; axis < 2; ++axis)
      if (std::fabs(Axis(velocity_, axis)) < 1 || std::fabs(Axis(moved, axis) - Axis(want, axis)) > 1e-3f)
        Axis(velocity_, axis) = 0;  // slowed to a stop or reached an end
  } else {
    velocity_ = {};
    MoveContent({});  // content that shrank or grew stays within bounds
  }
  lastPosition_ = content_->anchoredPosition();
  hasLast_ = true;
}

}  // namespace wl
