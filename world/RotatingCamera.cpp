/*
 * Copies the player's x and y each frame, keeping the camera's own z, and starts a turn on a key
 * press. A flag ignores further presses until the turn is done.
 */
#include "world/RotatingCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

void RotatingCamera::Start() { player = wl::GameObject::FindWithTag("Player"); }

void RotatingCamera::Update() {
  if (player) {
    wl::Vec3 p = player->transform().position();
    transform().SetPosition({p.x, p.y, transform().position().z});
  }
  if (isRotating) return;
  if (wl::Input::GetKeyDown(wl::Key::Q)) StartCoroutine(Rotate(-k旋转角度, rotateTime));
  else if (wl::Input::GetKeyDown(wl::Key::E)) StartCoroutine(Rotate(k旋转角度, rotateTime));
}

wl::Routine RotatingCamera::Rotate(float angle, float time) {
  isRotating = true;
  // A time of 0.2 gives 12 steps of 3.75 degrees. At least one step is made, so a time of 0 still
  // turns.
  int steps = std::max(1, static_cast<int>(std::lround(60 * time)));
  for (int i = 0; i < steps; ++i) {
    co_await wl::WaitFixedStep{};
    transform().SetRotation(transform().rotation() * wl::Quat::AngleZ(angle / steps));
  }
  isRotating = false;
}
