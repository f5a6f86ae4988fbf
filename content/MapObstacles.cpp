#include "content/MapObstacles.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/WorldKit.h"
#include "core/ResourcePaths.h"
#include "enemies/Obstacled.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "world/SeeThroughObstacle.h"
#include "world/StageDepthSort.h"

namespace {

// How a piece looks and where it is solid, at scale 1. The collider covers the base only, so
// the hero can walk behind a tree's crown or a rock's top.
struct PieceLook {
  const char* picture;
  float scale;         // of the default art, next to the hero
  wl::Vec2 footprint;  // width and depth of the solid base, world units
  float spacing;       // least distance between two of them in a cluster
};

PieceLook LookOf(MapPiece piece) {
  switch (piece) {
    case MapPiece::Rock:
      return {ResourcePaths::kMap岩石, 1.5f, {0.8f, 0.3f}, 1.1f};
    case MapPiece::Tree:
      return {ResourcePaths::kMap树, 1.5f, {0.36f, 0.2f}, 0.8f};
    case MapPiece::Wall:
      break;
  }
  return {ResourcePaths::kMap墙, 1.4f, {1.28f, 0.3f}, 1.8f};
}

// A picture whose bottom edge stands on footLocal, drawn at the depth of its foot.
void StandPicture(const StageLayout& stage, const char* picture, wl::GameObject* parent, wl::Vec2 footLocal,
                  float footWorldY, float scale = 1) {
  wl::GameObject* obj = wl::GameObject::Create(picture, parent);
  wl::SpriteRenderer* sr = kit::Sprite(obj, stage.ArtPath(picture), kStandingSortingOrder);
  const float rise = sr->sprite ? sr->sprite->worldSize().y * sr->sprite->pivot.y * scale : 0;
  obj->transform().SetLocalPosition({footLocal.x, footLocal.y + rise, DepthOfFoot(footWorldY)});
  obj->transform().SetLocalScale({scale, scale, 1});
  obj->AddComponent<SeeThroughObstacle>()->footWorldY = footWorldY;
}

// An obstacle object at the middle of its solid base, scaled as a whole.
wl::GameObject* SolidBase(const char* name, wl::GameObject* parent, wl::Vec2 centre, wl::Vec2 size, float scale) {
  wl::GameObject* obj = wl::GameObject::Create(name, parent);
  obj->transform().SetLocalPosition({centre.x, centre.y, 0});
  obj->transform().SetLocalScale({scale, scale, 1});
  obj->AddComponent<wl::BoxCollider2D>()->size = size;
  return obj;
}

void BuildPiece(const StageLayout& stage, const MapPlacement& p, wl::GameObject* parent) {
  const PieceLook look = LookOf(p.piece);
  const float s = look.scale * p.scale;
  wl::GameObject* obj =
      SolidBase(look.picture, parent, p.foot + wl::Vec2{0, look.footprint.y * s / 2}, look.footprint, s);
  StandPicture(stage, look.picture, obj, {0, -look.footprint.y / 2}, p.foot.y);
}

// Segments side by side over one collider; the segments' feet lie along the run's bottom.
void BuildWallRun(const StageLayout& stage, wl::Vec2 start, int segments, float depth, wl::GameObject* parent) {
  const PieceLook look = LookOf(MapPiece::Wall);
  const float segment = look.footprint.x;
  wl::GameObject* run =
      SolidBase("WallRun", parent, start + wl::Vec2{segments * segment * look.scale / 2, depth * look.scale / 2},
                {segments * segment, depth}, look.scale);
  for (int i = 0; i < segments; ++i)
    StandPicture(stage, look.picture, run, {(i + 0.5f - segments / 2.0f) * segment, -depth / 2}, start.y);
}

// Walls along the top and bottom edges, and down each side a solid strip behind a row of
// the stage's border piece.
void BuildBorder(const StageLayout& stage, wl::GameObject* parent) {
  const wl::Vec2 half = stage.HalfSize();
  const float d = StageLayout::kBorderDepth;
  const PieceLook wall = LookOf(MapPiece::Wall);
  const float segment = wall.footprint.x * wall.scale;
  const int segments = static_cast<int>(std::ceil(half.x * 2 / segment));
  const float left = -segments * segment / 2;
  const float depth = d / wall.scale;
  BuildWallRun(stage, {left, half.y - d}, segments, depth, parent);
  BuildWallRun(stage, {left, -half.y}, segments, depth, parent);

  const PieceLook side = LookOf(stage.borderPiece);
  const float step = side.spacing * side.scale * 0.6f;
  for (float sign : {-1.0f, 1.0f}) {
    wl::GameObject* strip = SolidBase("BorderStrip", parent, {sign * (half.x - d / 2), 0}, {d, half.y * 2}, 1);
    for (float y = half.y - d - step / 2; y > -half.y + d; y -= step)
      StandPicture(stage, side.picture, strip, {0, y}, y, side.scale);
  }
}

bool Clear(const std::vector<MapPlacement>& placed, wl::Vec2 at, float spacing) {
  return std::none_of(placed.begin(), placed.end(), [&](const MapPlacement& q) {
    return wl::Vec2::Distance(q.foot, at) < std::max(spacing, LookOf(q.piece).spacing);
  });
}

}  // namespace

std::vector<MapPlacement> StageObstaclePlacements(const StageLayout& stage) {
  std::vector<MapPlacement> placed = stage.placements;
  wl::Rng rng(stage.scatterSeed);
  const wl::Vec2 field = stage.FieldHalf();
  for (const MapCluster& c : stage.clusters) {
    const float spacing = LookOf(c.piece).spacing;
    for (int n = 0, tries = 0; n < c.count && tries < c.count * 40; ++tries) {
      const float angle = rng.Range(0.0f, 2 * wl::kPi);
      const float r = c.radius * std::sqrt(rng.Value());
      const wl::Vec2 at = c.centre + wl::Vec2{std::cos(angle), std::sin(angle)} * r;
      const bool inField = std::fabs(at.x) < field.x && std::fabs(at.y) < field.y;
      if (!inField || at.Magnitude() < stage.clearing || !Clear(placed, at, spacing)) continue;
      placed.push_back({c.piece, at, rng.Range(0.85f, 1.15f)});
      ++n;
    }
  }
  return placed;
}

wl::GameObject* BuildMapObstacles(const StageLayout& stage, wl::GameObject* parent) {
  wl::GameObject* root = wl::GameObject::Create("Obstacles", parent);
  root->AddComponent<Obstacled地图障碍物体>();
  BuildBorder(stage, root);
  const float wallDepth = LookOf(MapPiece::Wall).footprint.y;
  for (const MapWallRun& w : stage.walls) BuildWallRun(stage, w.start, w.segments, wallDepth, root);
  for (const MapPlacement& p : StageObstaclePlacements(stage)) BuildPiece(stage, p, root);
  return root;
}
