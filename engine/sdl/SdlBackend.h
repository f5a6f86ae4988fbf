#pragma once
// The desktop/phone window: SDL2 window and accelerated renderer (vsync, high DPI, resizable,
// F11 toggles full screen), input fed to Input, focus loss pausing the game.
#include <memory>
#include <string>

#include "engine/Backend.h"

namespace wl {

struct WindowOptions {
  std::string title = "Wulin";
  int width = 1280;  // window points
  int height = 720;
  bool fullScreen = false;
  bool vsync = true;
};

class SdlBackend : public Backend {
 public:
  // None, with the reason in error, when there is no display or no window can be made.
  static std::unique_ptr<SdlBackend> Create(const WindowOptions& options, std::string& error);
  ~SdlBackend() override;

  void SampleInput() override;
  void Render() override;
  void SetClipboard(const std::string& text) override;
  void OpenURL(const std::string& url) override;
  void KeepScreenAwake(bool awake) override;
  bool IsHeadless() const override { return false; }

  void SetFullScreen(bool fullScreen);

 private:
  struct Impl;
  explicit SdlBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace wl
