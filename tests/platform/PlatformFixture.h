#pragma once
// The game test base with the panel canvas, the stand-in advert's panel, one-line tips that can
// be read back, and taps fed through the event system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/TipsMgr.h"
#include "combat/TipsOneKey.h"
#include "content/AdvertPanel.h"
#include "content/LoadingTemplates.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/TimerManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRect.h"
#include "ui/UIManager.h"
#include "tests/support/game/GameTest.h"

namespace platform_test {

class PlatformFixture : public wl::test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterLoadingTemplates();
    RegisterAdvertPanel();
    RegisterTipTemplate();
  }

  // The one-line tips on screen now, oldest first.
  static std::vector<std::string> Tips() {
    std::vector<std::string> out;
    wl::GameObject* top = UIManager::GetInstance().Get_UI_layerFather(E_UI显示层::Top高层);
    if (!top) return out;
    for (TipsOneKey* tip : top->GetComponentsInChildren<TipsOneKey>())
      if (auto* text = tip->GetControlUIZJ组件<wl::TextGraphic>("Tipstext")) out.push_back(text->text);
    return out;
  }
  static bool TipShown(const std::string& text) {
    for (const std::string& t : Tips())
      if (t == text) return true;
    return false;
  }
  static int TipCount(const std::string& text) {
    int n = 0;
    for (const std::string& t : Tips()) n += t == text;
    return n;
  }

  // A press and a release of the mouse over the middle of the control, a frame each.
  void Tap(const wl::Component& control) {
    const wl::Rect r = control.GetComponent<wl::UIRect>()->screenRect();
    const wl::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    PointerDown(at);
    Step();
    PointerUp(at);
    Step();
  }

 private:
  // The message object of the tips manager, unless the game's content provides it.
  static void RegisterTipTemplate() {
    if (wl::Resources::HasTemplate(TipsMgr::kPath飘字提示)) return;
    wl::Resources::RegisterTemplate(TipsMgr::kPath飘字提示, [] {
      auto* root = wl::GameObject::Create("TipsOneKey");
      root->AddComponent<wl::UIRect>();
      wl::GameObject::Create("Tipstext", root)->AddComponent<wl::Label>();
      root->AddComponent<TipsOneKey>();
      return root;
    });
  }
};

}  // namespace platform_test
