#pragma once
// An ordered list of listeners called together. Adding the same listener twice makes it run
// twice; removing takes out its last occurrence only. A call runs the list as it was when the
// call began, so listeners may add or remove listeners (themselves included) while it runs.
// A listener whose owner is destroyed is skipped, even within a call already running, and is
// dropped from the list by the next call or add.
#include <algorithm>
#include <memory>
#include <vector>

#include "core/Action.h"

template <class... Args>
class Multicast {
 public:
  void Add(Action<Args...> listener) {
    auto next = Live();
    next->push_back(std::move(listener));
    list_ = std::move(next);
  }

  // Returns false when the listener was not there.
  bool Remove(const Action<Args...>& listener) {
    if (!list_) return false;
    auto it = std::find(list_->rbegin(), list_->rend(), listener);
    if (it == list_->rend()) return false;
    auto next = std::make_shared<std::vector<Action<Args...>>>(*list_);
    next->erase(next->begin() + (std::distance(it, list_->rend()) - 1));
    list_ = std::move(next);
    return true;
  }

  void Clear() { list_.reset(); }
  // Expired listeners count until they are dropped.
  bool empty() const { return !list_ || list_->empty(); }
  size_t size() const { return list_ ? list_->size() : 0; }

  void operator()(Args... args) {
    auto snapshot = list_;  // keeps this call's list alive while listeners change the real one
    if (!snapshot) return;
    bool expired = false;
    for (const auto& listener : *snapshot)
      if (!listener.TryCall(args...)) expired = true;
    if (expired) list_ = Live();
  }

 private:
  // A copy of the list without the listeners whose owner is gone.
  std::shared_ptr<std::vector<Action<Args...>>> Live() const {
    auto live = std::make_shared<std::vector<Action<Args...>>>();
    if (!list_) return live;
    live->reserve(list_->size() + 1);
    for (const auto& listener : *list_)
      if (!listener.expired()) live->push_back(listener);
    return live;
  }

  std::shared_ptr<const std::vector<Action<Args...>>> list_;
};
