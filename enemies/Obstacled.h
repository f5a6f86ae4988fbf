#pragma once
// Turns the box colliders of a map object (and its children) into static crowd obstacles when
// the object is created. The crowd manager, as it starts, fills the crowd again with the
// obstacles of the map objects still standing and builds the obstacle tree: a stage loaded
// again must not find its last run's obstacles under its own.
#include <vector>

#include "enemies/RVO/Vector2.h"
#include "engine/Component.h"

namespace RVO {
class RVO动态避障器管理器Mgr;
}

class Obstacled地图障碍物体 : public wl::Component {
 public:
  // Adds the obstacles of every map object not destroyed, oldest first.
  static void AddStandingTo(RVO::RVO动态避障器管理器Mgr& sim);

  void Awake() override;
  void OnDestroy() override;

 private:
  void AddTo(RVO::RVO动态避障器管理器Mgr& sim) const;

  std::vector<std::vector<RVO::Vector2>> boxes_;  // each box's corners, counter-clockwise
  inline static std::vector<const Obstacled地图障碍物体*> awake_;  // oldest first, until destroyed
};
