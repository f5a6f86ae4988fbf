/*
 * Lists the direct children once in Start, then copies the main camera's rotation to each listed
 * one every frame; children added later are not in the list.
 */
#include "world/FacingCamera.h"

#include "engine/render/Camera.h"

void FacingCamera::Start() {
  childs.clear();
  for (int i = 0; i < transform().childCount(); ++i) childs.push_back(transform().GetChild(i));
}

void FacingCamera::Update() {
  const wl::Camera* main = wl::Camera::main();
  if (!main) return;
  for (wl::Transform* child : childs) child->SetRotation(main->transform().rotation());
}
