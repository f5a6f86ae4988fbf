#pragma once
// The frame loop's platform during autoplay: the real one (a window, or headless) with the bot
// fed in right after the platform has sampled its input, so the bot presses what a player
// would press. The bot's own time and the drawing are measured, so game logic can be timed
// apart from them.
#include <functional>
#include <memory>

#include "engine/Backend.h"

class AutoplayBackend : public wl::Backend {
 public:
  AutoplayBackend(std::unique_ptr<wl::Backend> platform, std::function<void()> bot);

  void SampleInput() override;
  void Render() override;
  void SetClipboard(const std::string& text) override { platform_->SetClipboard(text); }
  void OpenURL(const std::string& url) override { platform_->OpenURL(url); }
  void KeepScreenAwake(bool awake) override { platform_->KeepScreenAwake(awake); }
  bool IsHeadless() const override { return platform_->IsHeadless(); }

  // Milliseconds spent in the bot, and in drawing, since the last call of each.
  double TakeBotMs();
  double TakeRenderMs();

 private:
  std::unique_ptr<wl::Backend> platform_;
  std::function<void()> bot_;
  double botMs_ = 0;
  double renderMs_ = 0;
};
