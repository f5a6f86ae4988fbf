#pragma once
// Makes a horizontally tiled ground endless: when the camera has gone half the tiled width
// past it, the ground jumps a whole tiled width that way. Runs after every per-frame update,
// once the camera has moved.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class Map无限地图 : public wl::Component {
 public:
  wl::Ref<wl::GameObject> MainCamera;  // the object tagged "MainCamera"
  float MapWidth = 0;  // one tile's width in world units
  int MapNum = 1;      // tiles side by side
  float MapSize = 3;   // replaced by the object's horizontal scale
  float 总地图宽度 = 0;

  void Awake() override;
  void LateUpdate() override;
};
