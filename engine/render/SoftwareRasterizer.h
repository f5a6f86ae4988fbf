#pragma once
// Draws a DrawList into memory on the CPU: the offscreen path (screenshots, tests, benchmarks).
// It follows the window painter's rules (same triangles, nearest texels, straight-alpha
// blending, clip rectangles). Rows are split into bands drawn on worker threads, which never
// touch the scene and have all finished when Draw returns.
#include <cstdint>

namespace wl {

class DrawList;

class SoftwareRasterizer {
 public:
  // pixels: top row first, bytes R, G, B, A; pitch in pixels. Every pixel is first set to
  // clearColor (same byte order), as a window is cleared before it is drawn.
  static void Draw(const DrawList& list, uint32_t clearColor, uint32_t* pixels, int width, int height, int pitch);
};

}  // namespace wl
