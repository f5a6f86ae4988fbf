#pragma once
// A fresh engine with the panel canvas, the stand-in advert's panel, one-line tips that can be
// read back, taps fed through the event system, and save files kept in a folder of the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/TipsMgr.h"
#include "combat/TipsOneKey.h"
#include "content/AdvertPanel.h"
#include "content/LoadingTemplates.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/TimerManager.h"
#include "engine/Backend.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRect.h"
#include "ui/UIManager.h"
#include "world/SceneServices.h"

namespace platform_test {

// Feeds the next frame's input after the backend has started the input frame.
class TapBackend : public wl::HeadlessBackend {
 public:
  void SampleInput() override {
    HeadlessBackend::SampleInput();
    if (feed) feed();
    feed = nullptr;
  }
  std::function<void()> feed;
};

class PlatformFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    wl::Engine::Get().Reset();
    auto backend = std::make_unique<TapBackend>();
    backend_ = backend.get();
    wl::Engine::Get().SetBackend(std::move(backend));
    wl::Screen::SetSize(1920, 1080);
    ClearSceneServices();
    RegisterLoadingTemplates();
    RegisterAdvertPanel();
    RegisterTipTemplate();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("wulin-" + std::string(test->test_suite_name()) + "-" + test->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    wl::Device::SetPersistentDataPath(folder_.string());
  }
  void TearDown() override {
    wl::Engine::Get().SetBackend(std::make_unique<wl::HeadlessBackend>());
    std::filesystem::remove_all(folder_);
  }

  static void Step(int frames = 1) { wl::Engine::Get().RunFrames(frames, 1 / 60.f); }
  static void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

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
    Feed([at] {
      wl::Input::FeedMouseMove(at);
      wl::Input::FeedMouseButton(0, true);
    });
    Feed([at] { wl::Input::FeedMouseButton(0, false); });
  }

  std::filesystem::path folder_;

 private:
  void Feed(std::function<void()> feed) {
    backend_->feed = std::move(feed);
    Step();
  }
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

  TapBackend* backend_ = nullptr;
};

}  // namespace platform_test
