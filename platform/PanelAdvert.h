#pragma once
// The stand-in advert on screen: a full-screen panel on the top layer that counts the video
// down in real time ("Text倒计时", with the bar "Img进度"), then ends it watched; "btn关闭"
// ends it early, unwatched. Either way the panel closes and the handler hears how it ended.
#include <functional>

#include "ui/BaseUI.h"

class PanelAdvert激励视频面板 : public BaseUI基类 {
 public:
  using FinishedHandler = std::function<void(bool watched)>;

  // Starts (or restarts) the countdown of a video of this length.
  void Play播放(float seconds, FinishedHandler finished);

  void Awake() override;
  void Update() override;

 private:
  void 刷新倒计时显示();
  void 结束播放(bool watched);

  float length_ = 0;
  float remaining_ = 0;
  bool playing_ = false;
  FinishedHandler finished_;
};
