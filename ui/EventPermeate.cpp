#include "ui/EventPermeate.h"

#include <vector>

#include "core/MessageCenter.h"
#include "engine/ui/EventSystem.h"

void EventPermeate::OnPointerDown(wl::PointerEventData& eventData) {
  if (!target) return;
  std::vector<wl::RaycastResult> hits;
  wl::EventSystem::RaycastAll(eventData, hits);
  for (const auto& hit : hits) {
    // The hit may be a child of the target (its label or icon).
    for (wl::GameObject* g = hit.gameObject.get(); g; g = g->parent()) {
      if (g != target.get()) continue;
      wl::EventSystem::ExecuteHierarchy(hit.gameObject.get(), wl::PointerEventType::Down, eventData);
      // The release lands on the overlay, so a button below would never see its click.
      wl::EventSystem::ExecuteHierarchy(hit.gameObject.get(), wl::PointerEventType::Click, eventData);
      MessageCenter::Instance().Brocast(1);
      return;
    }
  }
}
