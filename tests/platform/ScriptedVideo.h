#pragma once
// An advert service the test drives: it counts what it is asked to do, and the test decides
// when a video is cached and how a shown video ends.
#include "platform/IRewardedVideo.h"

namespace platform_test {

class ScriptedVideo : public IRewardedVideo激励视频服务 {
 public:
  bool loaded = false;
  int loads = 0, shows = 0;
  bool IsRewardedVideoLoaded() const override { return loaded; }
  void LoadLandscapeRewardedVideo() override { ++loads; }
  void ShowRewardedVideo() override {
    ++shows;
    loaded = false;
  }
  void End(bool watched) { NotifyCompletion(watched); }
};

}  // namespace platform_test
