#pragma once
// The timed attribute change shared by the status effects: remember the attribute of the
// record, scale it by (100 - ratio) %, wait, put it back into that record, clear the flag.
// The flag belongs to the component that owns the routine, so it outlives the routine.
#include <memory>

#include "data/EnemyInfo.h"
#include "engine/Routine.h"

inline wl::Routine 属性变化携程(std::shared_ptr<EnemyInfo> record, float EnemyInfo::*attribute, bool& flag, float ratio,
                                float seconds) {
  const float f = (*record).*attribute;
  (*record).*attribute = f * (100 - ratio) / 100;
  co_await wl::WaitSeconds{seconds};
  (*record).*attribute = f;
  flag = false;
}
