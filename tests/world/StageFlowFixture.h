#pragma once
// A battle stage of the shipped content, running, with the advert service scripted by the test:
// the base of the suites of the screens between fights and of scene switching.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/ZDManger.h"
#include "content/Content.h"
#include "data/GameDateMgr.h"
#include "data/JsonMgr.h"
#include "enemies/RVO/RvoSimulator.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/AdMgr.h"
#include "platform/StandInRewardedVideo.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/platform/ScriptedVideo.h"
#include "ui/UIManager.h"
#include "world/PanelDL.h"

namespace world_test {

inline RVO::RVO动态避障器管理器Mgr& Crowd() { return RVO::RVO动态避障器管理器Mgr::Instance(); }

class StageFlowFixture : public platform_test::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    Crowd().Clear();
    wl::Random::Seed(11);
    RegisterContent();
    auto& ads = AdMgr广告加载管理器::GetInstance();
    auto scripted = std::make_unique<platform_test::ScriptedVideo>();
    video = scripted.get();
    video->loaded = true;
    ads.SetService(std::move(scripted));
    ads.上次点击的时间 = AdMgr广告加载管理器::Clock::time_point::min();
    ads.Addaction添加触发事件 = Action<>{};
    ASSERT_TRUE(wl::SceneManager::LoadScene("S1003"));
    Step(3);
    Enter();
  }
  // In through the login panel, which holds the game still until then.
  void Enter() {
    auto* login = UIManager::GetInstance().GetPanel得到面板<PanelDL登录面板>();
    ASSERT_NE(login, nullptr);
    Tap(*login->GetControlUIZJ组件<wl::Button>("Btn登录按钮"));
    Step(2);
  }
  void TearDown() override {
    AdMgr广告加载管理器::GetInstance().SetService(std::make_unique<StandInRewardedVideo替身激励视频服务>());
    PlatformFixture::TearDown();
  }

  static GameDateMgr玩家数据管理& Data() { return GameDateMgr玩家数据管理::GetInstance(); }
  static ZDManger玩家战斗数据控制器& Fighter() { return *ZDManger玩家战斗数据控制器::GetInstance(); }

  template <class Panel>
  static Panel* Open() {
    Panel* p = UIManager::GetInstance().GetPanel得到面板<Panel>();
    return p && p->gameObject().activeInHierarchy() ? p : nullptr;
  }
  // Steps until the panel of that type is open and started (at most a second).
  template <class Panel>
  Panel* WaitFor() {
    for (int i = 0; i < 60 && !Open<Panel>(); ++i) Step();
    Step(2);
    return Open<Panel>();
  }
  // Taps the active control of that name in the panel.
  template <class Control = wl::Button>
  void TapIn(BaseUI基类* panel, const std::string& name) {
    ASSERT_NE(panel, nullptr);
    auto* control = panel->GetControlUIZJ组件<Control>(name);
    ASSERT_NE(control, nullptr) << name;
    ASSERT_TRUE(control->gameObject().activeInHierarchy()) << name << " is hidden";
    Tap(*control);
  }
  void Die() {
    Fighter().Change玩家气血事件(-1e9f);
  }

  template <class Record>
  static bool SaveFileExists() {
    return wl::Device::FileExists(
        JsonMgr::GetInstance().Get存档文件地址<Record>(E_Path存档地址类型::persistentDataPath玩家数据存档地址));
  }

  platform_test::ScriptedVideo* video = nullptr;
};

}  // namespace world_test
