#pragma once
// The stage's obstacles: rocks, trees and walls, each a picture standing on its foot over a
// solid box collider round its base, all under one Obstacled地图障碍物体 so the crowd steers
// round them. The border (walls along the top and bottom, a row of trees or rocks down each
// side) closes the ground in.
#include <vector>

#include "content/StageLayout.h"

namespace wl {
class GameObject;
}

// Every single obstacle the stage places: the designer's own and the clusters' members, which
// are scattered with the stage's fixed seed inside the field, clear of the start point.
std::vector<MapPlacement> StageObstaclePlacements(const StageLayout& stage);

wl::GameObject* BuildMapObstacles(const StageLayout& stage, wl::GameObject* parent);
