/*
 * Draws one frame into a temporary target and copies its pixels out before the target is
 * destroyed.
 */
#include "engine/render/Screenshot.h"

#include "engine/render/OffscreenTarget.h"

namespace wl {

Bitmap Screenshot::Capture(int width, int height) {
  OffscreenTarget target(width, height);
  target.DrawFrame();
  return target.pixels();
}

bool Screenshot::CaptureToPng(int width, int height, const std::string& file) {
  return Capture(width, height).SavePng(file);
}

}  // namespace wl
