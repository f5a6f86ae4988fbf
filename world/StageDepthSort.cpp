/*
 * Looks the player up until one is found, then sets the player's depth before the enemies'.
 */
#include "world/StageDepthSort.h"

#include "enemies/RVOManager.h"
#include "engine/GameObject.h"

void StageDepthSort::LateUpdate() {
  if (!player_) player_ = wl::GameObject::FindWithTag("Player");
  if (player_) StandAtFootDepth(player_->transform());
  if (auto* crowd = RVO动态避障测试Manager::GetInstance()) crowd->KeepFootDepth();
}
