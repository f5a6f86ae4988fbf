#pragma once
// One named event's listeners. The argument types are the entry's kind: the first subscription
// under a name fixes it until the event center is cleared.
#include <initializer_list>
#include <string>
#include <typeinfo>

#include "core/Action.h"
#include "core/Multicast.h"

struct I_EventInfo {
  virtual ~I_EventInfo() = default;
  virtual std::string KindName() const = 0;  // for the error raised on a mismatch
};

std::string EventKindName(std::initializer_list<const char*> mangledArgumentTypes);

template <class... T>
struct EventInfo : I_EventInfo {
  explicit EventInfo(Action<T...> first) { actions.Add(std::move(first)); }
  std::string KindName() const override { return EventKindName({typeid(T).name()...}); }

  Multicast<T...> actions;
};
