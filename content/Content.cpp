#include "content/Content.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

void RegisterContent() {
  wl::SceneManager::Register(StartSceneName(), [] { wl::GameObject::Create("Start"); });
}

const std::string& StartSceneName() {
  static const std::string name = "Start";
  return name;
}
