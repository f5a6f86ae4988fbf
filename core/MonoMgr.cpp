#include "core/MonoMgr.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"

MonoMgr::MonoMgr() {
  BuildHub();
  // An engine reset destroys even surviving objects; the managers using the hub live on.
  wl::Engine::Get().AddResetHook([this] { Controller(); });
}

void MonoMgr::BuildHub() {
  auto* object = wl::GameObject::Create("MonoController公共模块组件");
  // Marked at once (not only on its first frame) so a scene load in the same frame keeps it.
  object->MarkSurviveSceneLoad();
  auto* hub = object->AddComponent<MonoController公共模块组件>();
  hub->updateEvent = std::exchange(keptUpdate_, {});
  hub->fixedUpdateEvent = std::exchange(keptFixedUpdate_, {});
  hub->namedRoutines_ = std::exchange(keptRoutines_, {});
  hub_ = hub;
  hubAddress_ = hub;
}

void MonoMgr::KeepFrom(MonoController公共模块组件& dying) {
  // Only an engine reset destroys the hub; its listeners belong to managers that live on.
  if (&dying != hubAddress_) return;
  keptUpdate_ = dying.updateEvent;
  keptFixedUpdate_ = dying.fixedUpdateEvent;
  keptRoutines_ = dying.namedRoutines_;
  hubAddress_ = nullptr;
}

MonoController公共模块组件& MonoMgr::Controller() {
  if (!hub_) BuildHub();
  return *hub_;
}

void MonoMgr::AddUpdateListener(Action<> listener) { Controller().updateEvent.Add(std::move(listener)); }
void MonoMgr::RemoveUpdateListener(const Action<>& listener) { Controller().updateEvent.Remove(listener); }
void MonoMgr::AddFixUpdateListener(Action<> listener) { Controller().fixedUpdateEvent.Add(std::move(listener)); }
void MonoMgr::RemoveFixUpdateListener(const Action<>& listener) { Controller().fixedUpdateEvent.Remove(listener); }

wl::RoutineHandle MonoMgr::StartCoroutine开启协程(wl::Routine routine) {
  return Controller().StartCoroutine(std::move(routine));
}

wl::RoutineHandle MonoMgr::StartCoroutine开启携程(const std::string& methodName, std::any value) {
  return Controller().StartNamedRoutine(methodName, std::move(value));
}

wl::RoutineHandle MonoMgr::StartCoroutine开启携程(const std::string& methodName) {
  return Controller().StartNamedRoutine(methodName, {});
}

void MonoMgr::StopCoroutine关闭协程(const wl::RoutineHandle& routine) { Controller().StopCoroutine(routine); }
