/*
 * Runs one breathing coroutine at a time, restarted on every enable.
 */
#include "ui/UISF.h"

#include "engine/GameObject.h"
#include "ui/BreathingSteps.h"

void UISF缩放模块::Init启动缩放模块() {
  // Without this, a second call would leave two routines setting the same scale.
  breathing_.Stop();
  breathing_ = StartCoroutine(BreathingAnimation());
}

void UISF缩放模块::OnEnable() { Init启动缩放模块(); }

void UISF缩放模块::OnDisable() {
  breathing_.Stop();
  transform().SetLocalScale({1, 1, 1});
}

wl::Routine UISF缩放模块::BreathingAnimation() {
  // The flag is read after a full breath, so clearing it lets the current one finish.
  do {
    co_await ScaleUp(transform(), scaleSpeed, maxScale, BreathStep::FixedStep);
    co_await ScaleDown(transform(), scaleSpeed, minScale, BreathStep::FixedStep);
  } while (is持续动画);
}
