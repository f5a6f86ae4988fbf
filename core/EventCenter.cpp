/*
 * Words the kind-mismatch error from the event name and both kinds, and logs the names being
 * subscribed to.
 */
#include "core/EventCenter.h"

#include "engine/Log.h"

EventKindError::EventKindError(std::string_view eventName, const std::string& boundKind, const std::string& usedKind)
    : std::logic_error("事件 \"" + std::string(eventName) + "\" 的参数类型是 " + boundKind + ", 不能用 " + usedKind) {}

void EventCenter事件监听::LogSubscription(std::string_view name) { wl::Log::Info(name); }
