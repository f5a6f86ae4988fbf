#pragma once
// Offscreen frames: the scene built into the same DrawList as in the window, drawn into memory
// by the software rasterizer. Needs no display.
#include <string>

#include "engine/render/Bitmap.h"

namespace wl {

class Screenshot {
 public:
  // Draws the scene as it stands at width x height (Screen reports that size meanwhile).
  static Bitmap Capture(int width, int height);
  static bool CaptureToPng(int width, int height, const std::string& file);
};

}  // namespace wl
