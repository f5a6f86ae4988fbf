/*
 * Prepares each panel test with two registered panel templates and a UIManager that holds no
 * panels from an earlier test. SetUp registers the loading templates before the core set-up runs,
 * then empties the shared manager, then registers the panels under the path built from their
 * names.
 */
#pragma once
// The core fixture plus the loading templates, the open panels forgotten, and a panel type
// whose template lives at the panel path.
#include <string>

#include "content/LoadingTemplates.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/UIRect.h"
#include "tests/core/CoreFixture.h"
#include "ui/BaseUI.h"
#include "ui/UIManager.h"

namespace ui_test {

class PanelTest测试面板 : public BaseUI基类 {
 public:
  int shows = 0, hides = 0;
  void ShowMe() override { ++shows; }
  void HideMe() override { ++hides; }
};

class PanelOther另一个面板 : public BaseUI基类 {};

inline void RegisterPanel(const std::string& name, std::function<void(wl::GameObject&)> build) {
  const std::string path = "UI_Panel_所有UI面板/" + name + "/" + name;
  // name and build are captured by value because the stored builder outlives this call. The path
  // holds the name twice, as folder and as template.
  wl::Resources::RegisterTemplate(path, [name, build] {
    auto* root = wl::GameObject::Create(name);
    root->AddComponent<wl::UIRect>();
    build(*root);
    return root;
  });
}

class UiFixture : public CoreFixture {
 protected:
  void SetUp() override {
    RegisterLoadingTemplates();
    CoreFixture::SetUp();
    ui.OnDestroy清空面板销毁所有面板();
    RegisterPanel("PanelTest测试面板", [](wl::GameObject& g) { g.AddComponent<PanelTest测试面板>(); });
    RegisterPanel("PanelOther另一个面板", [](wl::GameObject& g) { g.AddComponent<PanelOther另一个面板>(); });
  }
  UIManager& ui = UIManager::GetInstance();
};

}  // namespace ui_test
