/*
 * Chooses at construction between drawing a frame with the CPU rasterizer into a streaming texture
 * and handing it to a Painter as triangles, then sends each DrawList down that path. The choice
 * weighs the caller's wish, the environment variable and the names SDL and GL give for the
 * renderer, in that order. A Painter exists on both paths, so settings can be applied at any time
 * and a failed raster frame can fall back to it at once. That fallback is one-way: path_ stays
 * Geometry afterwards.
 */
#include "engine/sdl/FrameDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/sdl/Painter.h"

namespace wl {
namespace {
constexpr const char* kPathVariable = "WULIN_WINDOW_DRAW";

#if defined(_WIN32)
using GlGetString = const unsigned char*(__stdcall*)(unsigned);
#else
using GlGetString = const unsigned char* (*)(unsigned);
#endif
constexpr unsigned kGlRenderer = 0x1F01;

// SDL does not say which GL implementation is behind its renderer; GL does, once the renderer's
// context is current, which binding one of its textures makes sure of.
std::string GlRendererOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // A prefix test, so "opengles2" passes as well as "opengl". Other renderers leave before any GL
  // call is made.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0) return "";
  SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (!probe) return "";
  std::string name;
  if (SDL_GL_BindTexture(probe, nullptr, nullptr) == 0) {
    if (auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString")))
      if (const unsigned char* text = getString(kGlRenderer)) name = reinterpret_cast<const char*>(text);
    SDL_GL_UnbindTexture(probe);
  }
  SDL_DestroyTexture(probe);
  return name;
}
}  // namespace

// The result is never Auto unless a new case returns it: a forced path wins, then SDL's own
// software renderer, then a GL name that contains one of the CPU drivers. An empty or unfamiliar
// GL name ends in Geometry.
DrawPath FrameDrawer::Choose(std::string_view renderer, std::string_view glRenderer, DrawPath forced) {
  if (forced != DrawPath::Auto) return forced;
  if (renderer == "software") return DrawPath::Raster;
  std::string gl(glRenderer);
  std::transform(gl.begin(), gl.end(), gl.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast"})
    if (gl.find(cpu) != std::string::npos) return DrawPath::Raster;
  return DrawPath::Geometry;
}

DrawPath FrameDrawer::FromEnvironment() {
  const char* value = SDL_getenv(kPathVariable);
  if (!value || !*value) return DrawPath::Auto;
  const std::string_view v = value;
  if (v == "raster") return DrawPath::Raster;
  if (v == "geometry") return DrawPath::Geometry;
  Log::Warning(std::string(kPathVariable) + " is neither raster nor geometry: " + value);
  return DrawPath::Auto;
}

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, DrawPath path) : renderer_(renderer), glRenderer_(GlRendererOf(renderer)) {
  SDL_RendererInfo info;
  const std::string name = SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
  // The environment is read only when the caller passed Auto, so a path given in code beats the
  // variable.
  path_ = Choose(name, glRenderer_, path == DrawPath::Auto ? FromEnvironment() : path);
  MakePainter();
}

// Must run while the renderer still exists, since both steps destroy textures that belong to it.
FrameDrawer::~FrameDrawer() {
  painter_.reset();
  if (frame_) SDL_DestroyTexture(frame_);
}

void FrameDrawer::MakePainter() {
  painter_.reset();  // its textures go before the new one makes its own
  painter_ = std::make_unique<Painter>(renderer_);
  painter_->SetAtlas(atlasOn_);
  painter_->SetCulling(cullingOn_);
}

void FrameDrawer::SetAtlas(bool on) {
  atlasOn_ = on;
  painter_->SetAtlas(on);
}

void FrameDrawer::SetCulling(bool on) {
  cullingOn_ = on;
  painter_->SetCulling(on);
}

int FrameDrawer::drawCalls() const { return path_ == DrawPath::Raster ? 1 : painter_->drawCalls(); }
int FrameDrawer::culled() const { return path_ == DrawPath::Raster ? 0 : painter_->culled(); }

// Keeps path_ and glRenderer_ as they were. With frame_ null, the next DrawRaster makes the
// texture again whatever the remembered size is.
void FrameDrawer::DeviceReset() {
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = nullptr;
  MakePainter();
}

void FrameDrawer::Draw(const DrawList& list) {
  if (path_ == DrawPath::Raster) {
    if (DrawRaster(list)) return;
    // The frame that failed is not lost: control goes on to Paint below. The SDL error is read
    // before the texture is destroyed, so a later SDL call cannot replace it.
    Log::Warning(std::string("The frame cannot be drawn into a texture; the renderer draws its shapes from now on (") +
                 SDL_GetError() + ")");
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    path_ = DrawPath::Geometry;
  }
  painter_->Paint(list);
}

bool FrameDrawer::DrawRaster(const DrawList& list) {
  // SDL refuses textures without width or height, so a list of 0 by 0 gets a 1 by 1 texture.
  const int w = std::max(1, list.screenWidth()), h = std::max(1, list.screenHeight());
  // The texture follows the output size (resizes, full screen, high DPI).
  if (!frame_ || frameWidth_ != w || frameHeight_ != h) {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!frame_) return false;
    frameWidth_ = w, frameHeight_ = h;
    // Pixel for pixel, alpha and all, as the offscreen target has them.
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
  }
  void* pixels = nullptr;
  int pitch = 0;
  // Locked memory of a streaming texture need not hold the previous frame, so nothing may count on
  // old pixels being there.
  if (SDL_LockTexture(frame_, nullptr, &pixels, &pitch) != 0) return false;
  if (pitch % 4 != 0) {
    SDL_UnlockTexture(frame_);
    SDL_SetError("frame texture rows are not whole pixels apart");
    return false;
  }
  // SDL gives the pitch in bytes while the rasterizer steps in pixels: a pitch of 3328 becomes
  // 832, even if the picture is only 800 wide.
  SoftwareRasterizer::Draw(list, Color::black.ToRGBA8(), static_cast<uint32_t*>(pixels), w, h, pitch / 4);
  SDL_UnlockTexture(frame_);
  // A clip rectangle left on the renderer would cut the copy, which has to reach the whole target
  // because nothing clears it first.
  SDL_RenderSetClipRect(renderer_, nullptr);
  return SDL_RenderCopy(renderer_, frame_, nullptr, nullptr) == 0;
}

}  // namespace wl
