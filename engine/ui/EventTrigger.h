#pragma once
// Relays the pointer events of its object to callbacks added per event kind; several callbacks
// per kind run in the order added. A callback owned by a scene object ({this, [this](auto& e) { ... }})
// is dropped once that object is destroyed.
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Listener.h"
#include "engine/ui/PointerHandlers.h"

namespace wl {

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
 public:
  using Callback = Listener<PointerEventData&>;
  void AddListener(PointerEventType type, Callback callback);
  int listenerCount(PointerEventType type) const;

  void OnPointerEnter(PointerEventData& e) override { Run(PointerEventType::Enter, e); }
  void OnPointerExit(PointerEventData& e) override { Run(PointerEventType::Exit, e); }
  void OnPointerDown(PointerEventData& e) override { Run(PointerEventType::Down, e); }
  void OnPointerUp(PointerEventData& e) override { Run(PointerEventType::Up, e); }
  void OnPointerClick(PointerEventData& e) override { Run(PointerEventType::Click, e); }
  void OnBeginDrag(PointerEventData& e) override { Run(PointerEventType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Run(PointerEventType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Run(PointerEventType::EndDrag, e); }
  void OnScroll(PointerEventData& e) override { Run(PointerEventType::Scroll, e); }

 private:
  void Run(PointerEventType type, PointerEventData& e);
  void DropExpired();
  std::vector<std::pair<PointerEventType, Callback>> entries_;
};

}  // namespace wl
