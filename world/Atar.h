#pragma once
// A walker that finds its way over the scene's floor grid: it stands on the centre of its cell,
// searches a path from there to the cell of the object tagged "Player" and walks it cell by
// cell. Searching again (AX寻路) drops the walk under way.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "world/BaseNodes.h"
#include "world/FloorTileMap.h"

class Atar寻路控制器 : public wl::Component {
 public:
  wl::Ref<FloorTileMap> 地图;  // found when it starts unless set
  int width = 0;
  int height = 0;
  wl::Vec2 StarNode;
  wl::Vec2 EndNode;
  wl::Vec2 StopNode;  // not used
  std::vector<BaseNodes格子基类> ListPAHT;  // the last path, start to end
  float x左下角起始点 = 0;  // world position of the centre of cell (0, 0)
  float y左下角起始点 = 0;
  int index = 0;  // the next path cell to walk to
  float MoveSpeed = 0.5f;  // world units per second

  void Start() override;

  void 初始化地图数据();
  // Searches from here to the player's cell and walks the path found.
  void AX寻路();
  void Set在网格中心();
  bool 行走中() const { return walking_.IsRunning(); }

 private:
  // On the walker itself, so the walk ends with it.
  wl::Routine MoveObjectAtPath();
  wl::Vec2 CellAt(wl::Vec3 world) const;

  wl::RoutineHandle walking_;
};
