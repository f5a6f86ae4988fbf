/*
 * Keeps one list of event kind and callback pairs. Run calls the matches in list order, and
 * expired callbacks are erased when a listener is added or when a call fails.
 */
#include "engine/ui/EventTrigger.h"

#include <algorithm>

namespace wl {

void EventTrigger::AddListener(PointerEventType type, Callback callback) {
  DropExpired();
  entries_.emplace_back(type, std::move(callback));
}

int EventTrigger::listenerCount(PointerEventType type) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](const auto& e) { return e.first == type && !e.second.expired(); }));
}

void EventTrigger::Run(PointerEventType type, PointerEventData& e) {
  // Listeners added during the loop go into entries_, so they first hear the next event.
  auto copy = entries_;  // a callback may add entries
  bool expired = false;
  for (auto& [t, cb] : copy)
    if (t == type && !cb.TryCall(e)) expired = true;
  if (expired) DropExpired();
}

void EventTrigger::DropExpired() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace wl
