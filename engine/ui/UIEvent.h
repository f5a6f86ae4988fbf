#pragma once
// A list of listeners that a control calls when something happens (a click, a new value).
#include <functional>
#include <utility>
#include <vector>

namespace wl {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Runs on a copy, so a listener may add or remove listeners safely.
  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& l : copy)
      if (l) l(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace wl
