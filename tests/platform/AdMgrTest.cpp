// The advert manager between reward buttons and a service that the test controls.
#include <chrono>
#include <memory>
#include <vector>

#include "engine/Random.h"
#include "platform/AdMgr.h"
#include "platform/StandInRewardedVideo.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/platform/ScriptedVideo.h"

namespace {
using namespace std::chrono_literals;
using platform_test::PlatformFixture;
using platform_test::ScriptedVideo;

// TipShown() compares whole strings, so these must match the manager's texts to the character.
const std::string kWaitTip = "感谢支持!!暂无广告资源!!请等待几秒后再次尝试!!!";
const std::string kAcceptTip = "感谢支持!!等待广告加载!!!";
const std::string kNoVideoTip = "暂无广告资源!!请等待几秒后再次尝试!!!";
const std::string kUnwatchedTip = "广告加载失败未能获得奖励!!";

class AdMgrTest : public PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    auto service = std::make_unique<ScriptedVideo>();
    // The manager owns the service from here on. This pointer only observes it and is valid until
    // TearDown replaces the service.
    video = service.get();
    ads.SetService(std::move(service));
    // The manager outlives each test, so a pending reward or a recent tap would leak into the next
    // one. The minimum time stands for no earlier tap, which makes the first tap acceptable.
    ads.Addaction添加触发事件 = Action<>{};
    ads.上次点击的时间 = AdMgr广告加载管理器::Clock::time_point::min();
  }
  void TearDown() override {
    ads.SetService(std::make_unique<StandInRewardedVideo替身激励视频服务>());
    PlatformFixture::TearDown();
  }
  // As if the last accepted tap had been that long ago.
  void LastTapAgo(std::chrono::milliseconds ago) { ads.上次点击的时间 = AdMgr广告加载管理器::Clock::now() - ago; }
  // Each reward records its own id, so a test can tell which tap was paid and how often.
  Action<> Reward(int id) {
    return [this, id] { granted.push_back(id); };
  }

  AdMgr广告加载管理器& ads = AdMgr广告加载管理器::GetInstance();
  ScriptedVideo* video = nullptr;
  std::vector<int> granted;
};

TEST_F(AdMgrTest, TheFirstTapIsAcceptedAndACachedVideoIsShownAtOnce) {
  video->loaded = true;
  ads.GetAdd添加横屏激励广告加载(Reward(1));
  Step();
  EXPECT_EQ(video->shows, 1);
  EXPECT_EQ(video->loads, 0);
  EXPECT_TRUE(TipShown(kAcceptTip));
  EXPECT_FALSE(TipShown(kNoVideoTip));
  video->End(true);
  EXPECT_EQ(granted, std::vector<int>{1});
}

TEST_F(AdMgrTest, TapsCloserThanFiveSecondsAreRefusedAndMoreThanTenAccepted) {
  struct Case {
    std::chrono::milliseconds gap;
    bool accepted;
  };
  const Case cases[] = {{3000ms, false}, {4900ms, false}, {10100ms, true}, {60000ms, true}};
  // Outside the range of five to ten seconds the random threshold must not matter, so every gap
  // has to give the same answer for all 20 seeds.
  for (const Case& c : cases)
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(testing::Message() << c.gap.count() << " ms, seed " << seed);
      wl::Random::Seed(seed);
      LastTapAgo(c.gap);
      const auto before = ads.上次点击的时间;
      EXPECT_EQ(ads.Waiter等待时间广告播放间隔(), c.accepted);
      EXPECT_EQ(ads.上次点击的时间 != before, c.accepted);  // only an accepted tap counts as the last one
    }
  Step();
  EXPECT_TRUE(TipShown(kWaitTip));
  EXPECT_TRUE(TipShown(kAcceptTip));
}

// At 7.5 seconds the answer depends on the draw, so both outcomes must turn up over 200 seeds. The
// seeds are fixed, which makes the result repeatable.
TEST_F(AdMgrTest, BetweenFiveAndTenSecondsTheThresholdIsDrawn) {
  int accepted = 0, refused = 0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    wl::Random::Seed(seed);
    LastTapAgo(7500ms);
    (ads.Waiter等待时间广告播放间隔() ? accepted : refused) += 1;
  }
  EXPECT_GT(accepted, 0);
  EXPECT_GT(refused, 0);
}

// A refused tap must leave the pending reward alone: only reward 1 is paid, and the single load is
// the one the first tap asked for.
TEST_F(AdMgrTest, TwoTapsThreeSecondsApartKeepTheFirstReward) {
  ads.GetAdd添加横屏激励广告加载(Reward(1));
  LastTapAgo(3000ms);
  ads.GetAdd添加横屏激励广告加载(Reward(2));
  Step();
  EXPECT_TRUE(TipShown(kWaitTip));
  EXPECT_EQ(video->loads, 1);  // the refused tap asked for nothing
  video->loaded = true;
  ads.Add广告加载成功触发奖励(true);
  EXPECT_EQ(granted, std::vector<int>{1});
}

TEST_F(AdMgrTest, WithNoVideoCachedTheRewardWaitsAndALaterTapReplacesIt) {
  ads.GetAdd添加横屏激励广告加载(Reward(1));
  Step();
  EXPECT_EQ(video->loads, 1);
  EXPECT_EQ(video->shows, 0);
  EXPECT_TRUE(TipShown(kNoVideoTip));
  EXPECT_TRUE(static_cast<bool>(ads.Addaction添加触发事件));

  video->loaded = true;
  // Eleven seconds is beyond the drawn range, so this tap is accepted whatever the threshold. It
  // replaces reward 1, which is never paid.
  LastTapAgo(11000ms);
  ads.GetAdd添加横屏激励广告加载(Reward(2));
  EXPECT_EQ(video->shows, 1);
  video->End(true);
  EXPECT_EQ(granted, std::vector<int>{2});
  video->End(true);  // a second notice finds nothing pending
  EXPECT_EQ(granted, std::vector<int>{2});
}

// The end of a video asks for the next one only if none is cached, so the first notice raises
// loads to 1 and the second leaves it there.
TEST_F(AdMgrTest, ACompletionWithNothingPendingGrantsNothingAndAsksForTheNextVideo) {
  video->End(true);
  EXPECT_TRUE(granted.empty());
  EXPECT_EQ(video->loads, 1);
  video->loaded = true;
  video->End(true);
  EXPECT_EQ(video->loads, 1);  // one is cached already
}

TEST_F(AdMgrTest, AVideoNotWatchedToTheEndGrantsNothingAndKeepsTheReward) {
  video->loaded = true;
  ads.GetAdd添加横屏激励广告加载(Reward(1));
  video->End(false);
  Step();
  EXPECT_TRUE(granted.empty());
  EXPECT_TRUE(TipShown(kUnwatchedTip));
  // No new tap is made: the reward kept from the unwatched video is paid by this notice.
  video->End(true);
  EXPECT_EQ(granted, std::vector<int>{1});
}

TEST_F(AdMgrTest, AddingToTheCacheLoadsOnlyWhenNoVideoIsCached) {
  ads.Add添加广告缓存();
  EXPECT_EQ(video->loads, 1);
  video->loaded = true;
  ads.Add添加广告缓存();
  EXPECT_EQ(video->loads, 1);
}

// Holds only if the manager takes the pending reward out before running it. Otherwise the inner
// notice would find it again and pay it twice or without end.
TEST_F(AdMgrTest, ARewardThatTapsAgainIsStillGrantedOnlyOnce) {
  video->loaded = true;
  ads.GetAdd添加横屏激励广告加载([this] {
    granted.push_back(1);
    ads.Add广告加载成功触发奖励(true);  // a notice arriving again while the reward runs
  });
  video->End(true);
  EXPECT_EQ(granted, std::vector<int>{1});
}
}  // namespace
