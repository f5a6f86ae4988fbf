#pragma once
// Templates of the stage choice (Panel关卡选择面板) and the map switch (Panel地图切换面板), the two
// pads every stage holds (the stage trigger and the portal to other stages), and the
// "stage-choice" scene that shows the choice over the default stage (--scene stage-choice).
#include "engine/Math.h"

namespace wl {
class GameObject;
}

// Where the pads stand on every stage, inside the start clearing.
inline constexpr wl::Vec2 kStageTriggerAt{-3, 2.5f};
inline constexpr wl::Vec2 kPortalAt{3, 2.5f};

void RegisterStagePanels();
// Both pads under the map.
void BuildStagePads(wl::GameObject* map);
