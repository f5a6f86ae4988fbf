// Entry point: parse the command line, register content, start the first scene, run frames.
#include <cstdio>

#include "app/AppOptions.h"
#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"

int main(int argc, char** argv) {
  std::string error;
  auto opts = ParseAppOptions(argc, argv, error);
  if (!opts) {
    std::fprintf(stderr, "wulin: %s\n%s", error.c_str(), AppUsage());
    return 2;
  }
  if (opts->help) {
    std::fputs(AppUsage(), stdout);
    return 0;
  }
  RegisterContent();
  std::string scene = opts->scene.empty() ? StartSceneName() : opts->scene;
  if (!wl::SceneManager::LoadScene(scene)) return 1;
  auto& engine = wl::Engine::Get();
  constexpr float kFrame = 1.0f / 60.0f;
  if (opts->frames >= 0) engine.RunFrames(opts->frames, kFrame);
  else
    while (!engine.quitRequested()) engine.Frame(kFrame);
  return 0;
}
