#pragma once
// Headless run that draws a chosen frame offscreen (--screenshot): nothing is drawn until a
// capture is asked for, then that frame's render phase fills the image.
#include <optional>

#include "engine/Backend.h"
#include "engine/render/Bitmap.h"

namespace wl {

class OffscreenBackend : public HeadlessBackend {
 public:
  OffscreenBackend(int width, int height) : width_(width), height_(height) {}

  void CaptureNextFrame() { wanted_ = true; }
  void Render() override;
  // The last captured frame, if any.
  const std::optional<Bitmap>& image() const { return image_; }

 private:
  int width_, height_;
  bool wanted_ = false;
  std::optional<Bitmap> image_;
};

}  // namespace wl
