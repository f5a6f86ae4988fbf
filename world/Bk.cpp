/*
 * Advances the offset by frame time, holding it while stopped or without a surface.
 */
#include "world/Bk.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

void Bk背景滚动控制器::Start() { material = GetComponent<wl::SpriteRenderer>(); }

void Bk背景滚动控制器::Update() {
  if (!is开始跑动 || !material) return;
  move += speed * wl::Time::deltaTime();
  material->textureOffset = move;
}
