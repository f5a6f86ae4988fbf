#pragma once
// A frame in memory, drawn by the software rasterizer: no display needed. Kept alive between
// frames by benchmarks and repeated captures.
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace wl {

class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);

  int width() const { return image_.width; }
  int height() const { return image_.height; }
  // Draws the scene as it stands (Screen reports this target's size meanwhile).
  void DrawFrame();
  const Bitmap& pixels() const { return image_; }

 private:
  Bitmap image_;
  DrawList list_;
};

}  // namespace wl
