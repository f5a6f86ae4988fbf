#pragma once
// Scenes are builders registered by name. Loading replaces every root not marked to survive.
#include <functional>
#include <memory>
#include <string>

#include "engine/Routine.h"

namespace wl {

struct SceneLoad {
  std::string name;
  float progress = 0;  // 0..1
  bool done = false;
  bool failed = false;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  static void Register(const std::string& name, Builder builder);
  static bool Exists(const std::string& name);
  static const std::string& ActiveSceneName();

  // Loads over at least one frame on the process-wide hub; onLoaded runs once the new scene's
  // objects exist (their creation hooks have run; Starts follow on the next frame).
  // An unknown name logs an error, keeps the current scene and reports failed.
  static std::shared_ptr<const SceneLoad> LoadSceneAsync(const std::string& name, std::function<void()> onLoaded = {});
  // Replaces the scene at once; used at start-up and by tests.
  static bool LoadScene(const std::string& name);
};

}  // namespace wl
