#include "engine/tween/Tween.h"

#include <map>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace wl {
namespace {
// Running scale tweens by object, so a new one can replace the old.
std::map<uint64_t, RoutineHandle>& Running() {
  static std::map<uint64_t, RoutineHandle> running;
  [[maybe_unused]] static const bool hooked = (Engine::Get().AddResetHook([] { running.clear(); }), true);
  return running;
}

Routine ScaleRoutine(Ref<GameObject> object, Vec3 from, Vec3 target, float seconds, Ease ease, bool realTime) {
  // The tolerance keeps float sums of frame times from costing a whole extra frame.
  constexpr float kTolerance = 1e-5f;
  float elapsed = 0;
  while (elapsed + kTolerance < seconds) {
    co_await NextFrame{};
    if (!object) co_return;
    elapsed += realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    float k = EaseValue(ease, elapsed / seconds);
    object->transform().SetLocalScale(from + (target - from) * k);
  }
  object->transform().SetLocalScale(target);  // exact, whatever rounding the curve left
}
}  // namespace

RoutineHandle Tween::ScaleTo(Transform& transform, Vec3 target, float seconds, Ease ease, bool ignoreTimeScale) {
  GameObject& object = transform.gameObject();
  auto& running = Running();
  std::erase_if(running, [](const auto& entry) { return !entry.second.IsRunning(); });
  if (auto it = running.find(object.instanceId()); it != running.end()) it->second.Stop();
  RoutineHandle h = Routines::Start(ScaleRoutine(&object, transform.localScale(), target, seconds, ease, ignoreTimeScale));
  running[object.instanceId()] = h;
  return h;
}

}  // namespace wl
