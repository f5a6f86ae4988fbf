#pragma once
// What both on-screen joysticks do with a drag: the finger's offset from the ring's centre, and
// the knob put there (or on the ring's edge in the finger's direction when it may not leave).
#include "engine/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/Object.h"
#include "engine/ui/UIRect.h"
#include "ui/UIManager.h"

// The offset p of the pointer from the ring's centre, in the ring's local units.
wl::Vec2 Joystick拨动摇杆(const wl::UIRect& ring, wl::UIRect& knob, const wl::PointerEventData& e, float maxL,
                          bool is可以超出范围);
// Knob back to the ring's centre.
void Joystick摇杆归位(const wl::UIRect& ring, wl::UIRect& knob);

// Press, drag and release of the touch area go to the stick's handlers while the stick lives.
template <class Stick>
void Joystick监听触摸(wl::Component* area, Stick* stick, void (Stick::*down)(wl::PointerEventData&),
                      void (Stick::*drag)(wl::PointerEventData&), void (Stick::*up)(wl::PointerEventData&)) {
  wl::Ref<Stick> self = stick;
  auto bind = [self](void (Stick::*handler)(wl::PointerEventData&)) {
    return [self, handler](wl::PointerEventData& e) {
      if (self) (self.get()->*handler)(e);
    };
  };
  UIManager::AddEventListener给UI添加事件(area, wl::PointerEventType::Down, bind(down));
  UIManager::AddEventListener给UI添加事件(area, wl::PointerEventType::Drag, bind(drag));
  UIManager::AddEventListener给UI添加事件(area, wl::PointerEventType::Up, bind(up));
}
