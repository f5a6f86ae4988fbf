#pragma once
// Named events with zero to three typed arguments, so components can meet without knowing each
// other. The argument types are always spelled out, and must match the name's kind:
//
//   EventCenter事件监听::GetInstance().AddEventListener<float>(EventName::ChangeJYZ, {this, &Hud::更新经验值显示});
//   EventCenter事件监听::GetInstance().EventTrigger事件触发<float>(EventName::ChangeJYZ, 50);
//
// Using a name with another kind is a programming error: EventKindError is thrown and nothing
// changes. A publish calls the listeners as they were when it began.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "core/Action.h"
#include "core/BaseManager.h"
#include "core/EventInfo.h"
#include "core/EventNames.h"

class EventKindError : public std::logic_error {
 public:
  EventKindError(std::string_view eventName, const std::string& boundKind, const std::string& usedKind);
};

class EventCenter事件监听 : public BaseManager<EventCenter事件监听> {
 public:
  template <class... T>
    requires(sizeof...(T) <= 3)
  void AddEventListener(std::string_view name, std::type_identity_t<Action<T...>> action) {
    LogSubscription(name);
    auto it = EventDic.find(name);
    if (it == EventDic.end()) {
      EventDic.emplace(std::string(name), std::make_unique<EventInfo<T...>>(std::move(action)));
      return;
    }
    EntryOfKind<T...>(name, *it->second).actions.Add(std::move(action));
  }

  template <class... T>
    requires(sizeof...(T) <= 3)
  void RemoveEventListener(std::string_view name, const std::type_identity_t<Action<T...>>& action) {
    auto it = EventDic.find(name);
    if (it == EventDic.end()) return;
    EntryOfKind<T...>(name, *it->second).actions.Remove(action);
  }

  template <class... T>
    requires(sizeof...(T) <= 3)
  void EventTrigger事件触发(std::string_view name, std::type_identity_t<T>... args) {
    auto it = EventDic.find(name);
    if (it == EventDic.end()) return;
    EntryOfKind<T...>(name, *it->second).actions(args...);
  }

  // Every subscription is gone and every name may take a new kind. Scene switching calls it.
  void ClearAll清空所有事件() { EventDic.clear(); }

  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::unique_ptr<I_EventInfo>, NameHash, std::equal_to<>> EventDic;

 private:
  friend class BaseManager<EventCenter事件监听>;
  EventCenter事件监听() = default;

  template <class... T>
  static EventInfo<T...>& EntryOfKind(std::string_view name, I_EventInfo& entry) {
    if (auto* typed = dynamic_cast<EventInfo<T...>*>(&entry)) return *typed;
    throw EventKindError(name, entry.KindName(), EventKindName({typeid(T).name()...}));
  }
  static void LogSubscription(std::string_view name);
};
