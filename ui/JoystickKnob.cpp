#include "ui/JoystickKnob.h"

#include "engine/Transform.h"

wl::Vec2 Joystick拨动摇杆(const wl::UIRect& ring, wl::UIRect& knob, const wl::PointerEventData& e, float maxL,
                          bool is可以超出范围) {
  wl::Vec2 p;
  if (!ring.ScreenPointToLocalPoint(e.position, e.pressEventCamera, p)) return {};
  wl::Vec2 at = p;
  if (!is可以超出范围 && p.Magnitude() > maxL) at = p.Normalized() * maxL;
  // The knob is placed in the ring's frame, whatever its own parent is.
  knob.transform().SetPosition(ring.transform().TransformPoint({at.x, at.y, 0}));
  return p;
}

void Joystick摇杆归位(const wl::UIRect& ring, wl::UIRect& knob) { knob.transform().SetPosition(ring.transform().position()); }
