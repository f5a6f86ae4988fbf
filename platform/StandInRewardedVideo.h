#pragma once
// Our own rewarded-video service for desktop and tests: a video "loads" after a short real-time
// delay and "plays" as a full-screen panel with a countdown and a close button. Watching to the
// end sends the completion notice with true; closing early sends it with false (no reward).
// Real time throughout, because adverts are watched while the game is paused.
#include <memory>

#include "engine/Routine.h"
#include "platform/IRewardedVideo.h"

class StandInRewardedVideo替身激励视频服务 : public IRewardedVideo激励视频服务 {
 public:
  struct Settings {
    float loadSeconds = 2;   // from a load request until a video is cached
    float videoSeconds = 5;  // length of the video, counted down on screen
  };

  StandInRewardedVideo替身激励视频服务() = default;
  explicit StandInRewardedVideo替身激励视频服务(Settings settings) : settings_(settings) {}
  ~StandInRewardedVideo替身激励视频服务() override;

  bool IsRewardedVideoLoaded() const override { return loaded_; }
  void LoadLandscapeRewardedVideo() override;
  void ShowRewardedVideo() override;

  const Settings& settings() const { return settings_; }

 private:
  wl::Routine 加载携程(float seconds);

  Settings settings_;
  bool loaded_ = false;
  wl::RoutineHandle loading_;
  // A video still playing when its service is replaced must not reach the old service.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
