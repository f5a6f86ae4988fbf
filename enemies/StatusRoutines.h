#pragma once
// Routines shared by the enemy's status effects and the standalone status component. The
// flag and transform belong to the component that owns the routine, so they outlive it.
#include <memory>

#include "data/EnemyInfo.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Time.h"

// Remember the attribute of the record, scale it by (100 - ratio) %, wait, put it back into
// that record, clear the flag.

inline wl::Routine 属性变化携程(std::shared_ptr<EnemyInfo> record, float EnemyInfo::*attribute, bool& flag, float ratio,
                                float seconds) {
  const float f = (*record).*attribute;
  (*record).*attribute = f * (100 - ratio) / 100;
  co_await wl::WaitSeconds{seconds};
  (*record).*attribute = f;
  flag = false;
}

// For `seconds` of frame time, moves toward `other` by speed units a second (away when
// negative), the direction taken afresh every frame.
inline wl::Routine 定向位移携程(wl::Transform& t, wl::Ref<wl::GameObject> other, float speed, float seconds) {
  while (seconds > 0) {
    const float dt = wl::Time::deltaTime();
    seconds -= dt;
    if (wl::GameObject* o = other.get())
      t.Translate(wl::Vec3((o->transform().position().xy() - t.position().xy()).Normalized() * (speed * dt)));
    co_await wl::NextFrame{};
  }
}
