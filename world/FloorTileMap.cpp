/*
 * Walks the live root objects in order and returns the first floor map found beneath them.
 */
#include "world/FloorTileMap.h"

#include "engine/GameObject.h"
#include "engine/World.h"

FloorTileMap* FloorTileMap::Find() {
  for (const auto& root : wl::World::Get().roots())
    if (!root->IsDestroyed())
      for (FloorTileMap* map : root->GetComponentsInChildren<FloorTileMap>()) return map;
  return nullptr;
}
