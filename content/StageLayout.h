#pragma once
// What tells one battle stage from another: its art folder, the size of its ground, the ring
// along the border where enemies appear, and where its rocks, trees and walls stand.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ResourcePaths.h"
#include "engine/Math.h"
#include "engine/render/Color.h"

enum class MapPiece { Rock, Tree, Wall };

// One obstacle; foot is the middle of its base on the ground.
struct MapPlacement {
  MapPiece piece;
  wl::Vec2 foot;
  float scale = 1;
};

// A clump of the same piece scattered round a centre (a grove, a rock field).
struct MapCluster {
  MapPiece piece;
  wl::Vec2 centre;
  float radius;
  int count;
};

// A straight wall, segments side by side, going right from the foot of its left end.
struct MapWallRun {
  wl::Vec2 start;
  int segments;
};

struct StageLayout {
  std::string name;       // scene name and art folder under 美术资源/Map/
  int groundColumns = 8;  // ground in blocks of kGroundBlockTiles x kGroundBlockTiles tiles
  int groundRows = 8;
  wl::Color groundBase;                   // under the tiles; all that shows when the art is missing
  wl::Color sky;                          // camera background beyond the ground
  // The camera may look past the ground's edge, where a far landscape and an endless lowland
  // lie behind it in parallax.
  bool backdrop = false;
  MapPiece borderPiece = MapPiece::Tree;  // drawn along the left and right edges
  float spawnBand = 4;                    // depth of the ring inside the border where enemies appear
  float clearing = 4.5f;                  // radius round the start point kept free of obstacles
  uint64_t scatterSeed = 1;               // fixed, so a stage looks the same every time
  std::vector<MapPlacement> placements;
  std::vector<MapCluster> clusters;
  std::vector<MapWallRun> walls;

  static constexpr int kGroundBlockTiles = 2;
  // The 256-pixel ground tile is drawn at twice the size of other pictures: its cracks, stones
  // and leaves then match the hero, and the pattern repeats half as often.
  static constexpr float kTileUnits = 2.56f;
  static constexpr float kBlockUnits = kTileUnits * kGroundBlockTiles;

  static constexpr float kBorderDepth = 1;  // the walls and rows along the edges take this much

  // Half the ground's width and height in world units; the ground is centred on the origin.
  wl::Vec2 HalfSize() const { return {groundColumns * kBlockUnits / 2, groundRows * kBlockUnits / 2}; }
  // Inside the border: where anyone may walk.
  wl::Vec2 WalkHalf() const { return HalfSize() - wl::Vec2{kBorderDepth, kBorderDepth}; }
  // Inside the spawn ring: where the obstacles stand.
  wl::Vec2 FieldHalf() const { return WalkHalf() - wl::Vec2{spawnBand, spawnBand}; }
  std::string ArtPath(const std::string& piece) const { return ResourcePaths::StagePicture(name, piece); }
  // The ring between the border and the field, as one polygon that runs round the outside
  // counter-clockwise, in along a slit, and round the inside the other way: a point is inside
  // it exactly when it lies in the ring.
  std::vector<wl::Vec2> SpawnRing() const;

  static constexpr float kSpawnMargin = 0.5f;  // enemies appear this far clear of the border
};

// The three battle stages: "S1001" bamboo forest, "S1002" loess plateau, "S1003" snowy mountain.
const std::vector<StageLayout>& StageLayouts();
const StageLayout* FindStageLayout(const std::string& name);
