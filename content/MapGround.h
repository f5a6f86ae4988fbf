#pragma once
// The stage's ground: the 256x256 ground picture tiled over a bounded rectangle centred on the
// origin, over a base of one colour whose box is what the follow camera keeps its view inside.
namespace wl {
class GameObject;
class SpriteRenderer;
}  // namespace wl
struct StageLayout;

// Drawn under everything else of the world.
inline constexpr int kGroundSortingOrder = -1000;

// Returns the base, whose bounds are the ground's.
wl::SpriteRenderer* BuildMapGround(const StageLayout& stage, wl::GameObject* parent);

// The main camera over the bamboo stage's ground: the backdrop of the scenes that show a panel
// for looking at it.
void BuildPanelBackdrop();
