// The stand-in rewarded-video service: loading after a real-time delay, the full-screen video
// with its countdown, watching to the end, closing early, and the manager on top of it.
#include <chrono>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "platform/AdMgr.h"
#include "platform/PanelAdvert.h"
#include "platform/StandInRewardedVideo.h"
#include "tests/platform/PlatformFixture.h"

namespace {
using platform_test::PlatformFixture;
using Service = StandInRewardedVideo替身激励视频服务;

class StandInRewardedVideoTest : public PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    video.SetCompletionListener([this](bool watched) { notices.push_back(watched); });
  }
  PanelAdvert激励视频面板* Panel() { return UIManager::GetInstance().GetPanel得到面板<PanelAdvert激励视频面板>(); }
  // Loads and shows a video, then waits for its panel.
  PanelAdvert激励视频面板* ShowLoadedVideo() {
    video.LoadLandscapeRewardedVideo();
    StepSeconds(video.settings().loadSeconds + 0.1f);
    video.ShowRewardedVideo();
    Step(2);
    return Panel();
  }
  std::string Countdown() { return Panel()->GetControlUIZJ组件<wl::Label>("Text倒计时")->text; }

  Service video{Service::Settings{1.0f, 3.0f}};
  std::vector<bool> notices;
};

TEST_F(StandInRewardedVideoTest, AVideoIsCachedOnlyAfterTheLoadDelayInRealTime) {
  wl::Time::SetTimeScale(0);  // adverts are watched while the game is paused
  video.LoadLandscapeRewardedVideo();
  StepSeconds(0.9f);
  EXPECT_FALSE(video.IsRewardedVideoLoaded());
  video.LoadLandscapeRewardedVideo();  // already on its way: does not start over
  StepSeconds(0.2f);
  EXPECT_TRUE(video.IsRewardedVideoLoaded());
}

TEST_F(StandInRewardedVideoTest, ShowingWithoutACachedVideoDoesNothing) {
  video.ShowRewardedVideo();
  Step(3);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_TRUE(notices.empty());
}

TEST_F(StandInRewardedVideoTest, AWatchedVideoCountsDownOnTheTopLayerThenNotifiesOnce) {
  wl::Time::SetTimeScale(0);
  PanelAdvert激励视频面板* panel = ShowLoadedVideo();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(video.IsRewardedVideoLoaded());  // showing used the cache up
  EXPECT_TRUE(panel->transform().IsChildOf(UIManager::GetInstance().Get_UI_layerFather(E_UI显示层::Top高层)->transform()));
  EXPECT_EQ(Countdown(), "3 秒后获得奖励");
  const float startFill = Panel()->GetControlUIZJ组件<wl::Image>("Img进度")->fillAmount();
  StepSeconds(1.5f);
  EXPECT_EQ(Countdown(), "2 秒后获得奖励");
  EXPECT_GT(Panel()->GetControlUIZJ组件<wl::Image>("Img进度")->fillAmount(), startFill);
  EXPECT_TRUE(notices.empty());
  StepSeconds(1.6f);
  EXPECT_EQ(notices, std::vector<bool>{true});
  EXPECT_EQ(Panel(), nullptr);
  StepSeconds(2);
  EXPECT_EQ(notices, std::vector<bool>{true});
}

TEST_F(StandInRewardedVideoTest, ClosingEarlyIsAVideoNotWatched) {
  PanelAdvert激励视频面板* panel = ShowLoadedVideo();
  ASSERT_NE(panel, nullptr);
  StepSeconds(1);
  Tap(*panel->GetControlUIZJ组件<wl::Button>("btn关闭"));
  EXPECT_EQ(notices, std::vector<bool>{false});
  Step();
  EXPECT_EQ(Panel(), nullptr);
  StepSeconds(3);
  EXPECT_EQ(notices, std::vector<bool>{false});
}

TEST_F(StandInRewardedVideoTest, TheManagerGrantsTheRewardOfAVideoWatchedOnTheStandIn) {
  auto& ads = AdMgr广告加载管理器::GetInstance();
  ads.SetService(std::make_unique<Service>(Service::Settings{1.0f, 3.0f}));
  ads.Addaction添加触发事件 = Action<>{};
  ads.上次点击的时间 = AdMgr广告加载管理器::Clock::time_point::min();
  int granted = 0;
  ads.GetAdd添加横屏激励广告加载([&granted] { ++granted; });  // nothing cached: load requested
  StepSeconds(1.2f);
  EXPECT_EQ(Panel(), nullptr);
  ads.上次点击的时间 = AdMgr广告加载管理器::Clock::now() - std::chrono::seconds(11);
  ads.GetAdd添加横屏激励广告加载([&granted] { granted += 10; });
  Step(2);
  ASSERT_NE(Panel(), nullptr);
  StepSeconds(3.2f);
  EXPECT_EQ(granted, 10);
  EXPECT_EQ(Panel(), nullptr);
  StepSeconds(1.2f);
  EXPECT_TRUE(ads.service().IsRewardedVideoLoaded());  // the next one was asked for
  ads.SetService(std::make_unique<Service>());
}
}  // namespace
