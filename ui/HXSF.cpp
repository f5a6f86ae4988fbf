/*
 * Alternates the shared grow and shrink steps in an endless coroutine started on enable; disabling
 * resets whatever scale it had reached.
 */
#include "ui/HXSF.h"

#include "engine/GameObject.h"
#include "ui/BreathingSteps.h"

void HXSF呼吸缩放效果::OnEnable() { StartCoroutine(呼吸()); }

void HXSF呼吸缩放效果::OnDisable() { transform().SetLocalScale({1, 1, 1}); }

wl::Routine HXSF呼吸缩放效果::呼吸() {
  for (;;) {
    co_await ScaleUp(transform(), scaleSpeed, maxScale, BreathStep::Frame);
    co_await ScaleDown(transform(), scaleSpeed, minScale, BreathStep::Frame);
  }
}
