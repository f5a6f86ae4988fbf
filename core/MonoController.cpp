/*
 * Forwards frame and fixed-step calls to two listener lists and starts routines from functions
 * stored by name.
 */
#include "core/MonoController.h"

#include "core/MonoMgr.h"
#include "engine/Log.h"

void MonoController公共模块组件::RegisterRoutine(const std::string& methodName, NamedRoutine start) {
  // Registering a name again replaces its function.
  namedRoutines_[methodName] = std::move(start);
}

wl::RoutineHandle MonoController公共模块组件::StartNamedRoutine(const std::string& methodName, std::any value) {
  auto it = namedRoutines_.find(methodName);
  if (it == namedRoutines_.end()) {
    wl::Log::Error("没有这个协程方法:" + methodName);
    return {};
  }
  return StartCoroutine(it->second(std::move(value)));
}

void MonoController公共模块组件::Update() {
  if (!updateEvent.empty()) updateEvent();
}

void MonoController公共模块组件::FixedUpdate() {
  if (!fixedUpdateEvent.empty()) fixedUpdateEvent();
}

// The lists and named routines still exist here, so MonoMgr can copy them for the next hub.
void MonoController公共模块组件::OnDestroy() { MonoMgr::GetInstance().KeepFrom(*this); }
