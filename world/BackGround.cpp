/*
 * Each frame places both layers from the player's total displacement, not from the last frame's,
 * so errors don't add up: 10 units right puts them at x 9 and 5.
 */
#include "world/BackGround.h"

void BackGround背景视觉差::Start() { set更新更新目标(); }

void BackGround背景视觉差::set更新更新目标() {
  wl::GameObject* player = wl::GameObject::FindWithTag("Player");
  if (!player) return;
  target = player;
  LastPos相机上一次位置 = player->transform().position().xy();
  is开启 = true;
}

void BackGround背景视觉差::Update() {
  if (!is开启) return;
  if (!target) {  // the player went with a scene change; take the next one
    // If no new player is found, tracking stays off until set更新更新目标 is called again.
    is开启 = false;
    set更新更新目标();
    return;
  }
  const wl::Vec2 d = target->transform().position().xy() - LastPos相机上一次位置;
  if (farBcakGround) farBcakGround->transform().SetPosition({k远景跟随 * d.x, k远景跟随 * d.y, 0});
  if (midBcakGround) midBcakGround->transform().SetPosition({k中景跟随 * d.x, k中景跟随 * d.y, 0});
}
