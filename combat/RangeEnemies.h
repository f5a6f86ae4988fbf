#pragma once
// The enemies inside a trigger volume, in order of entry, and the nearest of them. Entries that
// drifted away without a leave notice (pooled enemies moved far off) are purged while searching.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"

class RangeEnemies范围内敌人合集 : public wl::Component {
 public:
  static constexpr float k最远距离 = 10;  // entries this far or farther are dropped

  std::string 敌人标签tag = "Enemy";
  std::vector<wl::Ref<wl::GameObject>> ListEnemy;

  // Walks from the front keeping the closest below 10; drops (and logs) entries at 10 or more
  // and entries already destroyed.
  wl::GameObject* Get玩家攻击范围内最近的目标();

  void OnTriggerEnter2D(wl::Collider2D& other) override;
  void OnTriggerExit2D(wl::Collider2D& other) override;

 protected:
  explicit RangeEnemies范围内敌人合集(wl::LogLevel purgeLevel) : purgeLevel_(purgeLevel) {}

 private:
  wl::LogLevel purgeLevel_;
};
