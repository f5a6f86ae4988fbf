#pragma once
// The update hub: one component that outlives scene loads, forwards the engine's per-frame and
// fixed-step calls to plain managers, and runs their routines. Its lists are changed only
// through MonoMgr.
#include <any>
#include <functional>
#include <map>
#include <string>

#include "core/Multicast.h"
#include "engine/Component.h"
#include "engine/Routine.h"

class MonoController公共模块组件 : public wl::Component {
 public:
  // Routines started by name; C++ has no reflection, so they are registered under one first.
  // The function should return a coroutine that takes what it needs as parameters (a capturing
  // lambda that is itself the coroutine would leave the routine reading a copied-away closure).
  using NamedRoutine = std::function<wl::Routine(std::any value)>;

  Multicast<> updateEvent;
  Multicast<> fixedUpdateEvent;

  void RegisterRoutine(const std::string& methodName, NamedRoutine start);
  // An unregistered name logs an error and starts nothing (the handle is not running).
  wl::RoutineHandle StartNamedRoutine(const std::string& methodName, std::any value);

  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  friend class MonoMgr;
  std::map<std::string, NamedRoutine, std::less<>> namedRoutines_;
};
