#pragma once
// The window's drawing path without a display: SDL's renderer (accelerated where the platform
// has one, e.g. Mesa's llvmpipe through SDL's offscreen video driver) drawing the scene into a
// render-target texture through the window's FrameDrawer, which picks its path as the window's
// does. For benchmarks and tests of that path.
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/sdl/FrameDrawer.h"

namespace wl {

class WindowTarget {
 public:
  // renderDriver: an SDL render driver name ("opengl", "opengles2", "software"), or empty for
  // the one a window would get. path: as FrameDrawer takes it. None, with the reason in error,
  // when it cannot be made.
  static std::unique_ptr<WindowTarget> Create(int width, int height, const std::string& renderDriver,
                                              std::string& error, DrawPath path = DrawPath::Auto);
  ~WindowTarget();
  WindowTarget(const WindowTarget&) = delete;
  WindowTarget& operator=(const WindowTarget&) = delete;

  const std::string& rendererName() const;
  DrawPath drawPath() const;
  // GL_RENDERER of a GL renderer, else empty.
  const std::string& glRenderer() const;
  // As a window resized: later frames have this size. False, with SDL's reason logged, when
  // the renderer cannot make a target that big.
  bool Resize(int width, int height);
  // As a window's renderer after SDL_RENDER_DEVICE_RESET: every texture is made again.
  void DeviceReset();
  // Packs small pictures into shared atlas pages (on by default, as in the window).
  void SetAtlas(bool on);
  // Leaves out what later opaque pixels hide (on by default, as in the window).
  void SetCulling(bool on);
  // Draws the scene as it stands (Screen reports this target's size meanwhile) and waits for
  // the renderer to finish it.
  void DrawFrame();
  // Geometry calls of the last frame.
  int drawCalls() const;
  // Shapes of the last frame left out as hidden.
  int culled() const;
  Bitmap ReadPixels() const;

 private:
  struct Impl;
  explicit WindowTarget(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace wl
