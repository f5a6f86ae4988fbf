#pragma once
// The rewarded-video advert service as the game needs it: a cached flag, load, show and a
// completion notice. The stand-in (StandInRewardedVideo.h) serves desktop and tests; an
// Android build puts its advert SDK behind the same four operations.
#include <functional>
#include <utility>

class IRewardedVideo激励视频服务 {
 public:
  using CompletionListener = std::function<void(bool watched)>;

  virtual ~IRewardedVideo激励视频服务() = default;

  // True once a loaded video is cached and can be shown at once.
  virtual bool IsRewardedVideoLoaded() const = 0;
  // Starts loading a landscape rewarded video unless one is cached or on its way.
  virtual void LoadLandscapeRewardedVideo() = 0;
  // Shows the cached video; uses the cache up. Nothing happens when none is cached.
  virtual void ShowRewardedVideo() = 0;

  // The notice when a shown video ends: watched is true only when it was watched to the end.
  // Always called on the main thread.
  void SetCompletionListener(CompletionListener listener) { completion_ = std::move(listener); }

 protected:
  void NotifyCompletion(bool watched) const {
    if (completion_) completion_(watched);
  }

 private:
  CompletionListener completion_;
};
