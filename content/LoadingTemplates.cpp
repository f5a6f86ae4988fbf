/*
 * Registers one builder for the canvas with its three named layers and one for the event system,
 * whose object also carries PanelFocus键盘焦点, so that keyboard focus and UI input exist together and
 * go away together.
 */
#include "content/LoadingTemplates.h"

#include "content/kit/UiKit.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "ui/PanelFocus.h"

void RegisterLoadingTemplates() {
  wl::Resources::RegisterTemplate("UI_Panel_所有UI面板/Loading/Canvas", [] {
    wl::GameObject* root = &kit::Node("Canvas")->gameObject();
    auto* canvas = root->AddComponent<wl::Canvas>();
    for (const char* layer : {"bot", "mid", "top"}) canvas->CreateLayer(layer);
    return root;
  });
  wl::Resources::RegisterTemplate("UI_Panel_所有UI面板/Loading/EventSystem", [] {
    auto* root = wl::GameObject::Create("EventSystem");
    root->AddComponent<wl::EventSystem>();
    root->AddComponent<PanelFocus键盘焦点>();
    return root;
  });
}
