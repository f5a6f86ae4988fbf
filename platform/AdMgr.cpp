/*
 * Turns a tap on a reward button into at most one granted reward. An accepted tap stores its
 * reward and then either shows the cached video or only starts loading one, in which case the
 * player has to tap again. The service reports the end of a video through the listener set in
 * SetService, and that notice grants the stored reward and refills the cache.
 */
#include "platform/AdMgr.h"

#include <utility>

#include "combat/TipsMgr.h"
#include "engine/Random.h"
#include "platform/StandInRewardedVideo.h"

AdMgr广告加载管理器::AdMgr广告加载管理器() { SetService(std::make_unique<StandInRewardedVideo替身激励视频服务>()); }

void AdMgr广告加载管理器::SetService(std::unique_ptr<IRewardedVideo激励视频服务> service) {
  service_ = std::move(service);
  service_->SetCompletionListener([this](bool watched) { Add广告加载成功触发奖励(watched); });
}

bool AdMgr广告加载管理器::Waiter等待时间广告播放间隔() {
  // The wait is drawn anew for each tap: 7 seconds after the last accepted tap, a draw of 6 lets
  // it through and a draw of 8 refuses it.
  const std::chrono::duration<float> threshold{wl::Random::Range(5.0f, 10.0f)};
  const Clock::time_point now = Clock::now();
  // Compared as "last tap after now - threshold", which cannot overflow for the "never" time.
  if (上次点击的时间 != Clock::time_point::min() &&
      上次点击的时间 >= now - std::chrono::duration_cast<Clock::duration>(threshold)) {
    TipsMgr::GetInstance().Get_OnekeyTips提示("感谢支持!!暂无广告资源!!请等待几秒后再次尝试!!!");
    return false;
  }
  // Refused taps return before this, so tapping impatiently does not lengthen the wait.
  上次点击的时间 = now;
  TipsMgr::GetInstance().Get_OnekeyTips提示("感谢支持!!等待广告加载!!!");
  return true;
}

void AdMgr广告加载管理器::GetAdd添加横屏激励广告加载(Action<> reward) {
  if (!Waiter等待时间广告播放间隔()) return;
  // Stored before the video is shown, because a service may report completion from inside the show
  // call. It replaces a reward still pending.
  Addaction添加触发事件 = std::move(reward);
  if (service_->IsRewardedVideoLoaded()) {
    service_->ShowRewardedVideo();
    return;
  }
  service_->LoadLandscapeRewardedVideo();
  TipsMgr::GetInstance().Get_OnekeyTips提示("暂无广告资源!!请等待几秒后再次尝试!!!");
}

void AdMgr广告加载管理器::Add广告加载成功触发奖励(bool watched) {
  if (!watched) {
    TipsMgr::GetInstance().Get_OnekeyTips提示("广告加载失败未能获得奖励!!");
    return;
  }
  // Cleared before it runs, so it is granted once even if it taps another reward button.
  Action<> reward = std::move(Addaction添加触发事件);
  Addaction添加触发事件 = Action<>{};
  if (reward) reward();
  Add添加广告缓存();
}

void AdMgr广告加载管理器::Add添加广告缓存() {
  if (!service_->IsRewardedVideoLoaded()) service_->LoadLandscapeRewardedVideo();
}
