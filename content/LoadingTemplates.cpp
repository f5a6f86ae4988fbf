#include "content/LoadingTemplates.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

void RegisterLoadingTemplates() {
  wl::Resources::RegisterTemplate("UI_Panel_所有UI面板/Loading/Canvas", [] {
    auto* root = wl::GameObject::Create("Canvas");
    auto* canvas = root->AddComponent<wl::Canvas>();
    canvas->rectTransform();
    for (const char* layer : {"bot", "mid", "top"}) canvas->CreateLayer(layer);
    return root;
  });
  wl::Resources::RegisterTemplate("UI_Panel_所有UI面板/Loading/EventSystem", [] {
    auto* root = wl::GameObject::Create("EventSystem");
    root->AddComponent<wl::EventSystem>();
    return root;
  });
}
