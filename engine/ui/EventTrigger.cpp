#include "engine/ui/EventTrigger.h"

#include <algorithm>

namespace wl {

void EventTrigger::AddListener(PointerEventType type, Callback callback) {
  entries_.emplace_back(type, std::move(callback));
}

int EventTrigger::listenerCount(PointerEventType type) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == type; }));
}

void EventTrigger::Run(PointerEventType type, PointerEventData& e) {
  auto copy = entries_;  // a callback may add entries
  for (auto& [t, cb] : copy)
    if (t == type && cb) cb(e);
}

}  // namespace wl
