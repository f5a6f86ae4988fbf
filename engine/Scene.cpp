/*
 * Swaps scenes by destroying the old roots and running the builder registered under the new name.
 * LoadScene does so at once; LoadSceneAsync does so from a routine after a frame's wait and
 * reports through a SceneLoad shared with the caller.
 */
#include "engine/Scene.h"

#include <map>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace wl {
namespace {
struct SceneRegistry {
  std::map<std::string, SceneManager::Builder> builders;
  std::string active;
};
SceneRegistry& Reg() {
  static SceneRegistry r;
  return r;
}

// The name must be registered, or at() throws after the old roots are gone; both public loads
// check Exists first. The active name changes before the builder runs, so the builder already sees
// its own.
void Replace(const std::string& name) {
  World::Get().DestroyRoots(false);
  Reg().active = name;
  ConstructionScope scope;
  Reg().builders.at(name)();
}

// load is held by value, so the routine can finish even if the caller dropped its copy.
Routine LoadRoutine(std::shared_ptr<SceneLoad> load, std::function<void()> onLoaded) {
  load->progress = 0.1f;
  co_yield load->progress;
  co_await NextFrame{};
  load->progress = 0.9f;
  co_yield load->progress;
  Replace(load->name);
  load->progress = 1;
  load->done = true;
  if (onLoaded) onLoaded();
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { Reg().builders[name] = std::move(builder); }

bool SceneManager::Exists(const std::string& name) { return Reg().builders.count(name) > 0; }

const std::string& SceneManager::ActiveSceneName() { return Reg().active; }

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(const std::string& name, std::function<void()> onLoaded) {
  auto load = std::make_shared<SceneLoad>();
  load->name = name;
  if (!Exists(name)) {
    Log::Error("Scene not found: " + name);
    load->failed = true;
    load->done = true;
    return load;
  }
  Routines::Start(LoadRoutine(load, std::move(onLoaded)));
  return load;
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!Exists(name)) {
    Log::Error("Scene not found: " + name);
    return false;
  }
  Replace(name);
  return true;
}

}  // namespace wl
