/*
 * Builds the scene's draw list at the image's own size, then rasterizes it into memory over black.
 * The image and list are members, so repeated frames reuse them.
 */
#include "engine/render/OffscreenTarget.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/render/Color.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SoftwareRasterizer.h"

namespace wl {

OffscreenTarget::OffscreenTarget(int width, int height) {
  image_.width = std::max(1, width);
  image_.height = std::max(1, height);
  image_.pixels.resize(static_cast<size_t>(image_.width) * image_.height);
}

void OffscreenTarget::DrawFrame() {
  const int savedW = Screen::width(), savedH = Screen::height();
  // Set before BuildFrame, which reads Screen's size; the saved size is put back after
  // rasterizing.
  Screen::SetSize(image_.width, image_.height);
  list_.Begin(image_.width, image_.height);
  RenderQueue::BuildFrame(list_);
  SoftwareRasterizer::Draw(list_, Color::black.ToRGBA8(), image_.pixels.data(), image_.width, image_.height,
                           image_.width);
  Screen::SetSize(savedW, savedH);
}

}  // namespace wl
