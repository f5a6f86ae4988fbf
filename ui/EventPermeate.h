#pragma once
// Passes a press on an overlay through to one chosen control below it (the tutorial spotlight
// lets the highlighted button be pressed through the dark), then tells the message hub (id 1).
// The target gets the press and the click, since the release lands on the overlay.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandlers.h"

class EventPermeate : public wl::Component, public wl::IPointerDownHandler {
 public:
  wl::Ref<wl::GameObject> target;

  void OnPointerDown(wl::PointerEventData& eventData) override;
};
