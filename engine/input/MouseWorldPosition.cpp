// The pointer in world space, kept apart from Input.cpp so input state does not depend on rendering.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace wl {
namespace {
// Asked every frame by gameplay, so a missing camera is reported once (again after a reset).
void WarnNoCamera() {
  static bool warned = false;
  [[maybe_unused]] static const bool hooked = (Engine::Get().AddResetHook([] { warned = false; }), true);
  if (warned) return;
  warned = true;
  Log::Warning("Input::mouseWorldPosition needs a camera tagged MainCamera");
}
}  // namespace

Vec3 Input::mouseWorldPosition() {
  const Camera* camera = Camera::main();
  if (!camera) {
    WarnNoCamera();
    return {};
  }
  Vec3 world = camera->ScreenToWorldPoint(Vec3(mousePosition()));
  world.z = 0;  // gameplay compares positions on the ground plane
  return world;
}

}  // namespace wl
