/*
 * Imitates a video service with one cached video. A load sets the cached flag after a delay, and
 * showing uses it up and hands the countdown to the advert panel, whose result goes on to the
 * completion listener.
 */
#include "platform/StandInRewardedVideo.h"

#include <string>

#include "core/MonoMgr.h"
#include "core/TypeName.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/PanelAdvert.h"
#include "ui/UIManager.h"

// The loading coroutine writes to this object when it resumes, so it must not outlive it.
StandInRewardedVideo替身激励视频服务::~StandInRewardedVideo替身激励视频服务() { loading_.Stop(); }

void StandInRewardedVideo替身激励视频服务::LoadLandscapeRewardedVideo() {
  // A request during a running load is ignored and does not restart the delay.
  if (loaded_ || loading_.IsRunning()) return;
  loading_ = MonoMgr::GetInstance().StartCoroutine开启协程(加载携程(settings_.loadSeconds));
}

wl::Routine StandInRewardedVideo替身激励视频服务::加载携程(float seconds) {
  co_await wl::WaitRealSeconds{seconds};
  loaded_ = true;
}

void StandInRewardedVideo替身激励视频服务::ShowRewardedVideo() {
  UIManager& ui = UIManager::GetInstance();
  // An advert panel already open blocks a second video and leaves the cache as it is.
  if (!loaded_ || ui.GetPanel得到面板<PanelAdvert激励视频面板>()) return;
  // A missing panel would never end the video; end it unwatched instead.
  const std::string& name = TypeName<PanelAdvert激励视频面板>();
  if (!wl::Resources::HasTemplate(ui.Panel_Path + name + "/" + name)) {
    wl::Log::Error("广告面板不存在!!" + name);
    NotifyCompletion(false);
    return;
  }
  // Used up only after the template check, so a failed show keeps the cached video.
  loaded_ = false;
  const float seconds = settings_.videoSeconds;
  std::weak_ptr<bool> alive = alive_;
  ui.ShowPanel显示<PanelAdvert激励视频面板>(
      [this, seconds, alive](PanelAdvert激励视频面板* panel) {
        panel->Play播放(seconds, [this, alive](bool watched) {
          // The panel can outlive this service, so the weak pointer is tested before `this` is
          // used.
          if (!alive.expired()) NotifyCompletion(watched);
        });
      },
      E_UI显示层::Top高层);
}
