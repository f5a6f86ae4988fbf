/*
 * Looks up the tagged player once in Start, snaps over it and then eases after it without limits;
 * if none is found, the camera stays still.
 */
#include "world/MiniMapCamera.h"

#include "world/CameraFollow.h"

void MiniMapCamera相机跟随::Start() {
  playerTransform = wl::GameObject::FindWithTag("Player");
  if (playerTransform) offset = CameraFollow::Begin(transform(), *playerTransform);
}

void MiniMapCamera相机跟随::LateUpdate() {
  if (!playerTransform) return;
  // At a smoothSpeed of 0.5 each frame covers half of the remaining gap.
  CameraFollow::Step(transform(), playerTransform->transform().position(), offset, false, {}, smoothSpeed);
}
