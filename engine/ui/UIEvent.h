#pragma once
// A list of listeners that a control calls when something happens (a click, a new value).
// A listener owned by a scene object ({this, &Panel::OnClick} or {this, [this] { ... }}) is
// skipped and dropped once that object is destroyed.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Listener.h"

namespace wl {

template <class... Args>
class UIEvent {
 public:
  using Listener = wl::Listener<Args...>;

  void AddListener(Listener listener) {
    std::erase_if(listeners_, [](const Listener& l) { return l.expired(); });
    listeners_.push_back(std::move(listener));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const {
    return static_cast<int>(std::count_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return !l.expired(); }));
  }

  // Runs on a copy, so a listener may add or remove listeners safely.
  void Invoke(Args... args) {
    auto copy = listeners_;
    bool expired = false;
    for (auto& l : copy)
      if (!l.TryCall(args...)) expired = true;
    if (expired) std::erase_if(listeners_, [](const Listener& l) { return l.expired(); });
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace wl
