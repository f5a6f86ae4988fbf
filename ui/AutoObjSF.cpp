/*
 * Eases an object's uniform scale with coroutines that move it a fixed share of the remaining gap
 * per step. Enabling restarts the show from the initial scale; the hide runs only on request.
 */
#include "ui/AutoObjSF.h"

#include <cmath>

#include "engine/GameObject.h"

namespace {
constexpr float kStepSeconds = 0.1f;
constexpr float kShrunk = 0.3f;
constexpr float kShrinkSeconds = 0.5f;
// Close enough to count as arrived: the easing alone would only creep toward the target.
constexpr float kArrived = 0.001f;
}  // namespace

void Auto_ObjSF物体缩放控制器::OnEnable() { GetShowMe显示携程(); }

void Auto_ObjSF物体缩放控制器::GetShowMe显示携程() {
  transform().SetLocalScale({缩放初始值, 缩放初始值, 缩放初始值});
  // A show or hide still running would pull the scale against the new one.
  StopAllCoroutines();
  StartCoroutine(显示面板携程());
}

void Auto_ObjSF物体缩放控制器::GetHideMe缩小隐藏携程() { StartCoroutine(隐藏面板携程()); }

void Auto_ObjSF物体缩放控制器::缩放一步(float target) {
  const float x = transform().localScale().x;
  // At Speed 3 a step covers 0.3 of the gap: from 0.5 toward 1 it gives 0.65, then 0.755. The cap
  // stops a high Speed from overshooting.
  float s = x + (target - x) * std::min(1.0f, Speed * kStepSeconds);
  if (std::fabs(s - target) < kArrived) s = target;
  transform().SetLocalScale({s, s, s});
}

wl::Routine Auto_ObjSF物体缩放控制器::显示面板携程() {
  co_await wl::NextFrame{};
  while (transform().localScale().x != 缩放目标) {
    co_await wait_;
    缩放一步(缩放目标);
  }
}

wl::Routine Auto_ObjSF物体缩放控制器::隐藏面板携程() {
  co_await wait_;
  for (float timer = 0; timer <= kShrinkSeconds; timer += kStepSeconds) {
    co_await wait_;
    const float x = transform().localScale().x;
    const float s = x + (kShrunk - x) * std::min(1.0f, Speed * kStepSeconds);
    transform().SetLocalScale({s, s, s});
  }
}
