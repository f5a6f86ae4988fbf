/*
 * Feeds button 0 down and up through wl::Input at one stored point, so the lift lands where the
 * press did even if the control has moved or gone since.
 */
#include "app/autoplay/AutoplayMouse.h"

#include "engine/input/Input.h"
#include "engine/ui/UIRect.h"

bool AutoplayMouse::Press(wl::GameObject* control) {
  auto* rect = control ? control->GetComponent<wl::UIRect>() : nullptr;
  if (!rect) return false;
  const wl::Rect r = rect->screenRect();
  at_ = {r.x + r.w / 2, r.y + r.h / 2};
  wl::Input::FeedMouseMove(at_);
  wl::Input::FeedMouseButton(0, true);
  pending_ = true;
  return true;
}

bool AutoplayMouse::Release() {
  if (!pending_) return false;
  wl::Input::FeedMouseMove(at_);
  wl::Input::FeedMouseButton(0, false);
  pending_ = false;
  return true;
}
