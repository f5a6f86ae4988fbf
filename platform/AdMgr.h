#pragma once
// Between the reward buttons and the rewarded-video service: throttles taps, keeps one pending
// reward, shows a cached video (or asks for one), and grants the pending reward once a video
// has been watched to the end.
#include <chrono>
#include <memory>

#include "core/Action.h"
#include "core/BaseManager.h"
#include "platform/IRewardedVideo.h"

class AdMgr广告加载管理器 : public BaseManager<AdMgr广告加载管理器> {
 public:
  // Steady time, so setting the device clock back cannot lock the adverts out.
  using Clock = std::chrono::steady_clock;

  Action<> Addaction添加触发事件;  // the pending reward; empty when none
  Clock::time_point 上次点击的时间 = Clock::time_point::min();  // last accepted tap; min: none yet

  // A reward button was tapped; the reward runs only after a video watched to the end.
  void GetAdd添加横屏激励广告加载(Action<> reward);
  // Asks the service for a landscape video unless one is cached.
  void Add添加广告缓存();
  // The service's completion notice.
  void Add广告加载成功触发奖励(bool watched);
  // False (with a tip) for a tap too soon after the last accepted one.
  bool Waiter等待时间广告播放间隔();

  // The stand-in service unless a platform adapter (an advert SDK on Android) installs its own.
  void SetService(std::unique_ptr<IRewardedVideo激励视频服务> service);
  IRewardedVideo激励视频服务& service() { return *service_; }

 private:
  friend class BaseManager<AdMgr广告加载管理器>;
  AdMgr广告加载管理器();

  std::unique_ptr<IRewardedVideo激励视频服务> service_;
};
