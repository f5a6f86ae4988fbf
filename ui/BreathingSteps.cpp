/*
 * Runs growing and shrinking through one coroutine, with the sign choosing the direction and which
 * side of the limit ends it.
 */
#include "ui/BreathingSteps.h"

#include "engine/Time.h"

namespace {

wl::Routine Scale(wl::Transform& t, float speed, float limit, BreathStep step, float sign) {
  auto beyond = [&] { return sign > 0 ? t.localScale().x >= limit : t.localScale().x <= limit; };
  // A scale already at the limit ends the routine without waiting.
  while (!beyond()) {
    if (step == BreathStep::FixedStep) co_await wl::WaitFixedStep{};
    else co_await wl::NextFrame{};
    // At speed 1 a step of 0.02 s changes the scale by 0.02, so the last step may pass the limit
    // slightly.
    const float d = sign * speed * (step == BreathStep::FixedStep ? wl::Time::fixedDeltaTime() : wl::Time::deltaTime());
    t.SetLocalScale(t.localScale() + wl::Vec3{d, d, d});
  }
}
}  // namespace

wl::Routine ScaleUp(wl::Transform& t, float speed, float maxScale, BreathStep step) {
  return Scale(t, speed, maxScale, step, 1);
}

wl::Routine ScaleDown(wl::Transform& t, float speed, float minScale, BreathStep step) {
  return Scale(t, speed, minScale, step, -1);
}
