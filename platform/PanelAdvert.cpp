/*
 * Runs one countdown at a time and reports its end once. Play播放 arms it, Update counts it down,
 * and both the elapsed time and the close button finish in 结束播放. The playing_ flag separates a
 * running video from an idle panel.
 */
#include "platform/PanelAdvert.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/TypeName.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/UIManager.h"

void PanelAdvert激励视频面板::Awake() {
  BaseUI基类::Awake();
  ShowMe();
  if (auto* close = GetControlUIZJ组件<wl::Button>("btn关闭")) close->onClick.AddListener({this, [this] { 结束播放(false); }});
}

void PanelAdvert激励视频面板::Play播放(float seconds, FinishedHandler finished) {
  // A negative length counts as zero, so the video ends as watched at the next Update.
  length_ = seconds > 0 ? seconds : 0;
  remaining_ = length_;
  finished_ = std::move(finished);
  playing_ = true;
  刷新倒计时显示();
}

void PanelAdvert激励视频面板::Update() {
  if (!playing_) return;
  remaining_ -= wl::Time::unscaledDeltaTime();
  if (remaining_ <= 0) {
    remaining_ = 0;
    结束播放(true);
    return;
  }
  刷新倒计时显示();
}

void PanelAdvert激励视频面板::刷新倒计时显示() {
  // Rounded up, so 4.2 seconds left reads 5 and the text does not reach 0 while time remains.
  if (auto* text = GetControlUIZJ组件<wl::Label>("Text倒计时"))
    text->text = std::to_string(static_cast<int>(std::ceil(remaining_))) + " 秒后获得奖励";
  // With 2 of 5 seconds left the bar is at 0.6; a zero length shows it full instead of dividing by
  // zero.
  if (auto* bar = GetControlUIZJ组件<wl::Image>("Img进度")) bar->SetFillAmount(length_ > 0 ? 1 - remaining_ / length_ : 1);
}

void PanelAdvert激励视频面板::结束播放(bool watched) {
  // Moved into a local because closing may destroy this panel and its members. When nothing is
  // playing, the panel closes without a report.
  FinishedHandler finished = playing_ ? std::move(finished_) : nullptr;
  playing_ = false;
  UIManager::GetInstance().HidePanel销毁面板(TypeName<PanelAdvert激励视频面板>(), true);
  // Called after closing, so the handler can already ask for another video.
  if (finished) finished(watched);
}
