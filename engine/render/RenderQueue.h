#pragma once
// Builds a frame's drawing: every enabled camera by depth (background, then the renderables it
// sees, culled and sorted, clipped to its viewport), then the screen-space layers.
#include "engine/render/DrawList.h"

namespace wl {

class Camera;

class RenderQueue {
 public:
  // Fills list (after Begin) for a target of Screen::width() x Screen::height() pixels.
  static void BuildFrame(DrawList& list);
  // One camera's part of the frame.
  static void DrawCamera(DrawList& list, Camera& camera);
};

}  // namespace wl
