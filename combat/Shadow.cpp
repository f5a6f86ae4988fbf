/*
 * Each late update turns the body's height above the shadow into a scale between the starting size
 * and its shadowSizeFloat fraction.
 */
#include "combat/Shadow.h"

#include <algorithm>

#include "combat/Player_.h"

void Shadow脚底影子控制::Start() {
  localScale影子缩放 = transform().localScale();
  if (wl::GameObject* player = wl::GameObject::FindWithTag("Player"))
    Player显示控制器 = player->GetComponent<::Player_显示控制器>();
}

void Shadow脚底影子控制::LateUpdate() {
  if (!playerBody) return;
  玩家跳跃高度差 = playerBody->transform().position().y - transform().position().y;
  const float jumpHeight = Player显示控制器 ? Player显示控制器->jumpHeight : 1;
  const float k = jumpHeight != 0 ? 玩家跳跃高度差 / jumpHeight : 0;
  // With s = 1 and a floor of 0.5, k = 0.25 gives 0.75, while k = 0.8 stops at 0.5.
  auto shrink = [&](float s) { return std::clamp(s - s * k, s * shadowSizeFloat, s); };
  transform().SetLocalScale({shrink(localScale影子缩放.x), shrink(localScale影子缩放.y), localScale影子缩放.z});
}
