#pragma once
// Puts each frame's DrawList on an SDL renderer, by one of two paths. Where the renderer itself
// fills pixels on the CPU (Mesa's llvmpipe, softpipe or swrast behind GL, or SDL's software
// renderer) the engine's rasterizer draws the frame on all cores into a streaming texture and
// the renderer only copies that to its target: handing such a renderer tens of thousands of
// triangles costs several times more. On a GPU the painter hands the renderer its triangles.
// The window and WindowTarget both draw through it, so the benchmarks measure what the window
// does. WULIN_WINDOW_DRAW=raster or =geometry forces a path.
#include <memory>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace wl {

class DrawList;
class Painter;

enum class DrawPath { Auto, Geometry, Raster };

class FrameDrawer {
 public:
  // renderer: not owned, must outlive the drawer. path Auto: WULIN_WINDOW_DRAW if it names a
  // path, else the renderer's kind decides.
  explicit FrameDrawer(SDL_Renderer* renderer, DrawPath path = DrawPath::Auto);
  ~FrameDrawer();
  FrameDrawer(const FrameDrawer&) = delete;
  FrameDrawer& operator=(const FrameDrawer&) = delete;

  // The path for SDL's renderer name and, for a GL one, its GL_RENDERER string; forced wins
  // unless it is Auto.
  static DrawPath Choose(std::string_view renderer, std::string_view glRenderer, DrawPath forced);
  // WULIN_WINDOW_DRAW: Auto when unset; Auto with a warning when it names no path.
  static DrawPath FromEnvironment();

  // Draws the list over all of the renderer's target. When the frame texture cannot be made
  // or filled, says so once and draws with the painter from then on.
  void Draw(const DrawList& list);
  // The renderer's textures are gone (SDL_RENDER_DEVICE_RESET): everything is made again.
  void DeviceReset();

  DrawPath path() const { return path_; }  // never Auto
  // GL_RENDERER of a GL renderer, else empty.
  const std::string& glRenderer() const { return glRenderer_; }
  // Painter settings (see Painter); they last across device resets.
  void SetAtlas(bool on);
  void SetCulling(bool on);
  // Geometry calls of the last frame: the one copy in the raster path.
  int drawCalls() const;
  // Shapes of the last frame the painter left out as hidden.
  int culled() const;

 private:
  bool DrawRaster(const DrawList& list);
  void MakePainter();

  SDL_Renderer* renderer_;
  DrawPath path_;
  std::string glRenderer_;
  std::unique_ptr<Painter> painter_;
  bool atlasOn_ = true;
  bool cullingOn_ = true;
  SDL_Texture* frame_ = nullptr;
  int frameWidth_ = 0, frameHeight_ = 0;
};

}  // namespace wl
