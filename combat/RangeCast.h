#pragma once
// A casting range that some skill effects carry with them; empties itself when disabled.
#include "combat/RangeEnemies.h"

class Range施法范围 : public RangeEnemies范围内敌人合集 {
 public:
  Range施法范围() : RangeEnemies范围内敌人合集(wl::LogLevel::Error) {}

  std::vector<wl::Ref<wl::GameObject>>& Getlist() { return ListEnemy; }

  void OnDisable() override { ListEnemy.clear(); }
};
