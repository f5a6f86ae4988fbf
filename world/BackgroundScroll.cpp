/*
 * Adds to one running offset on each Update and hands it to the surface, if there is one.
 */
#include "world/BackgroundScroll.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

void 背景滚动控制器::Awake() { Material = GetComponent<wl::SpriteRenderer>(); }

void 背景滚动控制器::Update() { 背景滚动跟随玩家移动(speed); }

void 背景滚动控制器::背景滚动跟随玩家移动(wl::Vec2 direction) {
  moveDirection += direction * wl::Time::fixedDeltaTime();
  if (Material) Material->textureOffset = moveDirection;
}
