#pragma once
// An RGBA picture in memory (texture pixels, a screenshot): bytes R, G, B, A per pixel, top row first.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace wl {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  // x from the left, y from the BOTTOM (the screen convention).
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(height - 1 - y) * width + x]; }
  Color ColorAt(int x, int y) const;
  bool SavePng(const std::string& file) const;  // false and an error line on failure
};

}  // namespace wl
