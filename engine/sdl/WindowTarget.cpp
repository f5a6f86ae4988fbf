/*
 * Draws the game's frames into a texture behind a hidden window, so they can be read back as a
 * Bitmap. Create starts SDL's video, chooses a render driver and makes the texture; DrawFrame
 * builds a frame from RenderQueue at that size and draws it, and ReadPixels copies the result out.
 * The texture stays bound as the render target between calls, so Resize and DeviceReset both go
 * through MakeTarget to bind a new one.
 */
#include "engine/sdl/WindowTarget.h"

#include <SDL.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"
#include "engine/Log.h"
#include "engine/sdl/FrameDrawer.h"

namespace wl {

struct WindowTarget::Impl {
  int width = 0, height = 0;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* target = nullptr;
  std::unique_ptr<FrameDrawer> drawer;
  DrawList list;
  std::string name;

  ~Impl() {
    // Taken down in the reverse of the order in which Create made them, as each depends on the one
    // before.
    drawer.reset();
    if (target) SDL_DestroyTexture(target);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Uses the stored width and height, so callers set those first. The new texture holds no frame
  // until the next DrawFrame.
  bool MakeTarget() {
    if (target) SDL_DestroyTexture(target);
    target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    return target && SDL_SetRenderTarget(renderer, target) == 0;
  }
};

namespace {
// Mesa's GL driver keeps what it sets up until the process ends, from a library unloaded before
// the leak check, where no suppression can name it: a sanitizer build does not count it.
struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
  // Leak checking is off for this thread while a guard lives; the calls are counted, so guards may
  // nest.
  DriverAllocations() { __lsan_disable(); }
  ~DriverAllocations() { __lsan_enable(); }
#else
  // Though empty, it keeps compilers from warning about an unused variable where a guard is
  // declared.
  DriverAllocations() {}
#endif
};
}  // namespace

std::unique_ptr<WindowTarget> WindowTarget::Create(int width, int height, const std::string& renderDriver,
                                                   std::string& error, DrawPath path) {
  // The offscreen driver needs no display and still offers GL through EGL. The hint goes back
  // as it was, so a window made later in the process still finds its display.
  const DriverAllocations driverAllocations;
  const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // Copied because setting the hint may free the old string; after that, hint serves only to tell
  // whether there was one.
  const std::string before = hint ? hint : "";
  // A driver chosen in the environment is left to stand.
  if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (hint) SDL_SetHint(SDL_HINT_VIDEODRIVER, before.c_str());
  else SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) {
    error = SDL_GetError();
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->width = width;
  impl->height = height;
  impl->window = SDL_CreateWindow("WindowTarget", 0, 0, width, height, SDL_WINDOW_HIDDEN);
  if (!impl->window) {
    error = SDL_GetError();
    return nullptr;
  }
  // With no name given the loop is skipped and -1 lets SDL choose. A name that matches nothing is
  // an error, so a caller never gets another driver unawares.
  int index = -1;
  for (int i = 0; i < SDL_GetNumRenderDrivers() && !renderDriver.empty(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && renderDriver == info.name) index = i;
  }
  if (!renderDriver.empty() && index < 0) {
    error = "no render driver named " + renderDriver;
    return nullptr;
  }
  impl->renderer = SDL_CreateRenderer(impl->window, index, SDL_RENDERER_TARGETTEXTURE);
  if (!impl->renderer) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(impl->renderer, &info);
  impl->name = info.name;
  if (!impl->MakeTarget()) {
    error = SDL_GetError();
    return nullptr;
  }
  impl->drawer = std::make_unique<FrameDrawer>(impl->renderer, path);
  return std::unique_ptr<WindowTarget>(new WindowTarget(std::move(impl)));
}

WindowTarget::WindowTarget(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WindowTarget::~WindowTarget() = default;

const std::string& WindowTarget::rendererName() const { return impl_->name; }
DrawPath WindowTarget::drawPath() const { return impl_->drawer->path(); }
const std::string& WindowTarget::glRenderer() const { return impl_->drawer->glRenderer(); }
void WindowTarget::SetAtlas(bool on) { impl_->drawer->SetAtlas(on); }
void WindowTarget::SetCulling(bool on) { impl_->drawer->SetCulling(on); }
int WindowTarget::drawCalls() const { return impl_->drawer->drawCalls(); }
int WindowTarget::culled() const { return impl_->drawer->culled(); }

bool WindowTarget::Resize(int width, int height) {
  impl_->width = width;
  impl_->height = height;
  if (impl_->MakeTarget()) return true;
  Log::Error(std::string("Window target cannot be resized: ") + SDL_GetError());
  return false;
}

// Textures do not survive a device reset, so the drawer deals with its own and the target is made
// again; a frame must be drawn before pixels are read.
void WindowTarget::DeviceReset() {
  impl_->drawer->DeviceReset();
  impl_->MakeTarget();
}

void WindowTarget::DrawFrame() {
  const int savedW = Screen::width(), savedH = Screen::height();
  // Screen is shared by the whole process, so it takes the target's size only while the frame is
  // built and then gets its own back. Drawing needs just the list.
  Screen::SetSize(impl_->width, impl_->height);
  impl_->list.Begin(impl_->width, impl_->height);
  RenderQueue::BuildFrame(impl_->list);
  Screen::SetSize(savedW, savedH);
  impl_->drawer->Draw(impl_->list);
  // Reading a pixel back waits until the renderer has drawn everything before it (and the
  // driver has set up what the queued draws need).
  const DriverAllocations driverAllocations;
  uint32_t pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(impl_->renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

Bitmap WindowTarget::ReadPixels() const {
  Bitmap image{impl_->width, impl_->height, std::vector<uint32_t>(static_cast<size_t>(impl_->width) * impl_->height)};
  // The null rectangle reads the whole target, in rows of width * 4 bytes that match the bitmap's
  // packing.
  SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
  return image;
}

}  // namespace wl
