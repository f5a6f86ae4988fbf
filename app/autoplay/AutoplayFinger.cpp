/*
 * Turns a control into a touch at its middle and keeps that point, so Release needs no control and
 * still works if the control has moved or gone.
 */
#include "app/autoplay/AutoplayFinger.h"

#include "engine/input/Input.h"
#include "engine/ui/UIRect.h"

bool AutoplayFinger::Press(wl::GameObject* control) {
  auto* rect = control ? control->GetComponent<wl::UIRect>() : nullptr;
  if (!rect) return false;
  const wl::Rect r = rect->screenRect();
  at_ = {r.x + r.w / 2, r.y + r.h / 2};
  wl::Input::FeedTouch(id_, wl::TouchPhase::Began, at_);
  pending_ = true;
  return true;
}

bool AutoplayFinger::Release() {
  if (!pending_) return false;
  wl::Input::FeedTouch(id_, wl::TouchPhase::Ended, at_);
  pending_ = false;
  return true;
}
