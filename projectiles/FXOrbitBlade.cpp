/*
 * Moves a blade through two coroutines in turn: the orbit hands over to the launch when its time
 * is up. The blade must already stand on its ring when it is initialised, since its heading is the
 * direction from the player to that place.
 */
#include "projectiles/FXOrbitBlade.h"

#include "engine/Time.h"
#include "projectiles/BulletMotion.h"

void FX剑阵旋转::OnEnable() { target围绕目标 = wl::GameObject::FindWithTag("Player"); }

void FX剑阵旋转::Init初始化导入信息(wl::GameObject* /*target*/) {
  const wl::Vec3 centre = target围绕目标 ? target围绕目标->transform().position() : wl::Vec3{};
  dir方向向量 = transform().position() - centre;
  BulletMotion::TurnUpToward(transform(), dir方向向量.xy());
  StartCoroutine(环绕携程());
}

wl::Routine FX剑阵旋转::环绕携程() {
  float timer = 0;
  while (gameObject().activeInHierarchy()) {
    const float dt = wl::Time::deltaTime();
    // At 180 degrees per second the 1.5 s orbit covers about 270 degrees.
    if (target围绕目标) BulletMotion::RotateAround(transform(), target围绕目标->transform().position(), rotateSpeed * dt);
    timer += dt;
    if (timer > k环绕时间) {
      StartCoroutine(发射携程());
      co_return;
    }
    co_await wl::NextFrame{};
  }
}

wl::Routine FX剑阵旋转::发射携程() {
  co_await wl::NextFrame{};
  float speed = 10;
  while (gameObject().activeInHierarchy()) {
    // Grows by a tenth per frame before the move: 11 on the first frame, 12.1 on the second.
    speed *= 1.1f;
    transform().Translate(transform().up() * speed * wl::Time::deltaTime());
    co_await wl::NextFrame{};
  }
}
