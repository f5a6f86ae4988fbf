#pragma once
// One pool: idle objects of one name, hidden under a holder object, handed out oldest first.
#include <deque>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"

struct PoolData {
  PoolData(const std::string& name, wl::GameObject* poolRoot);

  // Hides the object and keeps it (twice if returned twice; callers return active objects only).
  void PushObj(wl::GameObject* obj);
  // The oldest idle object still alive, made active; nullptr when none is left.
  wl::GameObject* GetObj();
  bool HasIdle() const;

  wl::Ref<wl::GameObject> fatherObj;
  std::deque<wl::Ref<wl::GameObject>> poolList;
};
