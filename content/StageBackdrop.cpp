#include "content/StageBackdrop.h"

#include "content/MapGround.h"
#include "content/StageLayout.h"
#include "content/kit/WorldKit.h"
#include "core/ResourcePaths.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "world/BackGround.h"
#include "world/Map.h"

namespace {
using namespace wl;

constexpr int kFarOrder = kGroundSortingOrder - 20;
constexpr int kMidOrder = kGroundSortingOrder - 10;
constexpr int kHillTiles = 5, kLowlandTiles = 3;
constexpr float kHillScale = 6;  // the 5.12-unit picture, 31 units wide
constexpr Vec3 kLowlandScale{4, 0.35f, 1};  // a band of the ground block, 20 units wide
// A layer follows this much of the hero's way north, so it is put this much lower to rise
// into sight just beyond the edge when the hero stands at the border.
float Sunk(const StageLayout& stage, float follow) { return follow * stage.WalkHalf().y; }
}  // namespace

void BuildStageBackdrop(const StageLayout& stage) {
  if (!stage.backdrop) return;
  const float edge = stage.HalfSize().y;
  auto* parallax = GameObject::Create("Backdrop")->AddComponent<BackGround背景视觉差>();

  GameObject* far = GameObject::Create("Far");
  parallax->farBcakGround = far;
  const float hillWidth = 5.12f * kHillScale;
  for (int i = 0; i < kHillTiles; ++i) {
    SpriteRenderer* hills = kit::SpriteChild(far, "Hills", stage.ArtPath(ResourcePaths::kMap远景), kFarOrder);
    hills->transform().SetLocalScale({kHillScale, kHillScale, 1});
    const float height = hills->LocalBounds().h;
    hills->transform().SetLocalPosition(
        {(static_cast<float>(i) - (kHillTiles - 1) / 2.0f) * hillWidth, edge + 1 - Sunk(stage, BackGround背景视觉差::k远景跟随) + height / 2, 0});
  }

  GameObject* mid = GameObject::Create("Mid");
  parallax->midBcakGround = mid;
  for (int i = 0; i < kLowlandTiles; ++i) {
    GameObject* tile = GameObject::Create("Lowland", mid);
    SpriteRenderer* land = kit::Sprite(tile, stage.ArtPath(ResourcePaths::kMap地面) + "_block", kMidOrder);
    land->color = Color(0.8f, 0.74f, 0.7f, 0.85f);  // hazy with distance
    tile->transform().SetLocalScale(kLowlandScale);
    const float width = land->LocalBounds().w * kLowlandScale.x, height = land->LocalBounds().h * kLowlandScale.y;
    tile->transform().SetLocalPosition(
        {(static_cast<float>(i) - 1) * width, edge - Sunk(stage, BackGround背景视觉差::k中景跟随) + height / 2, 0});
    tile->AddComponent<Map无限地图>()->MapNum = kLowlandTiles;
  }
}

