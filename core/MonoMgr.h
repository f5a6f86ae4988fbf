#pragma once
// Gives plain managers a per-frame call, a fixed-step call and routines that survive scene
// loads, all through the one hub object "MonoController公共模块组件".
#include <any>
#include <string>

#include "core/Action.h"
#include "core/BaseManager.h"
#include "core/MonoController.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class MonoMgr : public BaseManager<MonoMgr> {
 public:
  void AddUpdateListener(Action<> listener);
  void RemoveUpdateListener(const Action<>& listener);
  void AddFixUpdateListener(Action<> listener);
  void RemoveFixUpdateListener(const Action<>& listener);

  wl::RoutineHandle StartCoroutine开启协程(wl::Routine routine);
  // By the name given to MonoController公共模块组件::RegisterRoutine, with or without a value.
  wl::RoutineHandle StartCoroutine开启携程(const std::string& methodName, std::any value);
  wl::RoutineHandle StartCoroutine开启携程(const std::string& methodName);
  void StopCoroutine关闭协程(const wl::RoutineHandle& routine);

  // The hub; a new one is made (keeping listeners and named routines) if an engine reset took it.
  MonoController公共模块组件& Controller();

 private:
  friend class BaseManager<MonoMgr>;
  friend class MonoController公共模块组件;
  MonoMgr();
  void BuildHub();
  void KeepFrom(MonoController公共模块组件& dying);

  wl::Ref<MonoController公共模块组件> hub_;
  MonoController公共模块组件* hubAddress_ = nullptr;  // tells our hub apart while it is being destroyed
  Multicast<> keptUpdate_, keptFixedUpdate_;
  std::map<std::string, MonoController公共模块组件::NamedRoutine, std::less<>> keptRoutines_;
};
