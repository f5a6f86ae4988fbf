#pragma once
// What the frame loop needs from a platform: input sampling, drawing, and the device services
// that differ between a window and a headless run.
#include <string>

namespace wl {

class Backend {
 public:
  virtual ~Backend() = default;
  virtual void SampleInput() {}
  virtual void Render() {}
  virtual void SetClipboard(const std::string& text) = 0;
  virtual void OpenURL(const std::string& url) = 0;
  virtual void KeepScreenAwake(bool awake) = 0;
  virtual bool IsHeadless() const = 0;
};

// Records what a window would have done, for tests and simulation.
class HeadlessBackend : public Backend {
 public:
  void SampleInput() override;  // starts the input frame; tests feed events themselves
  void SetClipboard(const std::string& text) override { clipboard = text; }
  void OpenURL(const std::string& url) override { lastUrl = url; }
  void KeepScreenAwake(bool awake) override { screenAwake = awake; }
  bool IsHeadless() const override { return true; }

  std::string clipboard;
  std::string lastUrl;
  bool screenAwake = false;
};

}  // namespace wl
