#pragma once
// The floor grid of a scene for pathfinding, and the marker of the object that holds it: whole
// cells of one world unit from a lower-left corner, and the cells that cannot be walked.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class FloorTileMap : public wl::Component {
 public:
  wl::Vec2 origin;  // world position of the lower-left corner of cell (0, 0)
  int width = 0;
  int height = 0;
  std::vector<wl::Vec2> blocked;  // cell coordinates

  // The scene's floor grid, or nullptr.
  static FloorTileMap* Find();
};
