/*
 * Lays the ground as up to three layers of sprites, each one sorting order above the last: a
 * stretched plain base, blocks of tiles, and blotches. A missing tile or blotch texture ends the
 * work early, and the base is returned in every case. The block texture is baked from the tile on
 * first use and kept in Resources, where later calls find it. The panel backdrop goes through the
 * same steps for one fixed stage.
 */
#include "content/MapGround.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/StageLayout.h"
#include "content/kit/WorldKit.h"
#include "core/ResourcePaths.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

// At 2.7 tiles each, blotch and tile edges meet again only after 27 tiles, ten blotches on.
constexpr float kNoiseUnits = StageLayout::kTileUnits * 2.7f;

// One block of kGroundBlockTiles x kGroundBlockTiles tiles, made once per stage and shared, so
// a stage needs a few dozen ground sprites instead of a thousand.
std::shared_ptr<wl::Texture> GroundBlock(const StageLayout& stage) {
  // The key contains the stage's own art path, so stages with different ground art get separate
  // blocks.
  const std::string blockPath = stage.ArtPath(ResourcePaths::kMap地面) + "_block";
  if (auto made = wl::Resources::TryLoad<wl::Texture>(blockPath)) return made;
  auto tile = wl::Resources::Load<wl::Texture>(stage.ArtPath(ResourcePaths::kMap地面));
  if (!tile) return nullptr;
  const int tw = tile->width(), th = tile->height();
  const int n = StageLayout::kGroundBlockTiles;
  std::vector<uint32_t> pixels(static_cast<size_t>(tw) * n * th * n);
  // The remainders repeat the tile: with a 256-pixel tile, pixel 300 of the block copies pixel 44.
  for (int y = 0; y < th * n; ++y)
    for (int x = 0; x < tw * n; ++x) pixels[static_cast<size_t>(y) * tw * n + x] = tile->PixelAt(x % tw, y % th);
  auto block = wl::Texture::FromPixels(tw * n, th * n, pixels);
  if (!block) return nullptr;
  block->pixelsPerUnit = static_cast<float>(block->width()) / StageLayout::kBlockUnits;  // any tile size fits
  wl::Resources::Provide(blockPath, block);
  return block;
}

}  // namespace

wl::SpriteRenderer* BuildMapGround(const StageLayout& stage, wl::GameObject* parent) {
  const wl::Vec2 half = stage.HalfSize();
  wl::GameObject* ground = wl::GameObject::Create("Ground", parent);

  auto solid = wl::Texture::Solid(1, 1, stage.groundBase.ToRGBA8());
  solid->pixelsPerUnit = 1;  // one unit, scaled to the ground's size
  wl::SpriteRenderer* base = kit::Sprite(wl::GameObject::Create("GroundBase", ground), solid, kGroundSortingOrder);
  base->transform().SetLocalScale({half.x * 2, half.y * 2, 1});

  auto block = GroundBlock(stage);
  if (!block) return base;
  for (int c = 0; c < stage.groundColumns; ++c)
    for (int r = 0; r < stage.groundRows; ++r) {
      wl::GameObject* tile = wl::GameObject::Create("GroundTile", ground);
      // Half a block is added because positions are centres: column 0 starts exactly at the
      // ground's left edge.
      tile->transform().SetLocalPosition(
          {-half.x + (c + 0.5f) * StageLayout::kBlockUnits, -half.y + (r + 0.5f) * StageLayout::kBlockUnits, 0});
      kit::Sprite(tile, block, kGroundSortingOrder + 1);
    }

  // The blotches repeat every kNoiseUnits, which no whole number of tiles matches.
  auto noise = wl::Resources::TryLoad<wl::Texture>(ResourcePaths::kMap地面噪声);
  if (!noise) return base;
  noise->pixelsPerUnit = static_cast<float>(noise->width()) / kNoiseUnits;
  // Rounded up so the blotches reach the far edges. The last ones may stick out by less than
  // kNoiseUnits, which leaves the base's bounds as they are.
  const int columns = static_cast<int>(std::ceil(half.x * 2 / kNoiseUnits));
  const int rows = static_cast<int>(std::ceil(half.y * 2 / kNoiseUnits));
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) {
      wl::GameObject* patch = wl::GameObject::Create("GroundNoise", ground);
      patch->transform().SetLocalPosition({-half.x + (c + 0.5f) * kNoiseUnits, -half.y + (r + 0.5f) * kNoiseUnits, 0});
      kit::Sprite(patch, noise, kGroundSortingOrder + 2);
    }
  return base;
}

void BuildPanelBackdrop() {
  wl::GameObject* camera = wl::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  auto* cam = camera->AddComponent<wl::Camera>();
  // If the stage is not found, the camera stands alone with its default background.
  if (const StageLayout* stage = FindStageLayout("S1001")) {
    cam->backgroundColor = stage->sky;
    BuildMapGround(*stage, nullptr);
  }
}
