#include "content/Content.h"

#include "content/LoadingTemplates.h"
#include "content/RenderDemo.h"
#include "content/UiGallery.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

void RegisterContent() {
  RegisterRenderDemo();
  RegisterUiGallery();
  RegisterLoadingTemplates();
  wl::SceneManager::Register(StartSceneName(), [] { wl::GameObject::Create("Start"); });
}

const std::string& StartSceneName() {
  static const std::string name = "Start";
  return name;
}
