/*
 * Runs the game's window: SDL events become calls to Input and FocusHooks, and each frame's
 * DrawList is drawn by a FrameDrawer. Create starts SDL's video, makes the window and renderer,
 * and only then hands the finished Impl to the constructor, which connects full screen, sound and
 * muting. SampleInput empties SDL's queue through Impl::Handle; Render re-reads the size, lets
 * RenderQueue fill the list, draws it and presents. Both rely on Screen, whose pixel size and DPI
 * scale place the mouse and fingers with y pointing up.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderQueue.h"
#include "engine/sdl/FocusHooks.h"
#include "engine/sdl/FrameDrawer.h"
#include "engine/sdl/KeyMap.h"

namespace wl {

// Owns the SDL objects and may be destroyed half built, so each pointer is null until its object
// exists. It must be made only once SDL's video has started, because the destructor gives that
// start back.
struct SdlBackend::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<FrameDrawer> drawer;
  DrawList list;
  SDL_GameController* controller = nullptr;
  std::map<SDL_FingerID, int> fingers;  // SDL's finger ids to small ids, reused once lifted

  ~Impl() {
    // The drawer goes first because it was built on the renderer, and the renderer goes before the
    // window it draws into.
    drawer.reset();
    if (controller) SDL_GameControllerClose(controller);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  }

  // Screen follows the drawable size; pointer positions arrive in window points.
  void RefreshScreenSize() {
    int dw = 0, dh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer, &dw, &dh);
    SDL_GetWindowSize(window, &ww, &wh);
    // A size of zero is not passed on, so Screen keeps the last one it had.
    if (dw > 0 && dh > 0) Screen::SetSize(dw, dh);
    // Pixels per window point: a drawable 2560 pixels wide in a window of 1280 points gives 2. The
    // test keeps a width of zero out of the division.
    if (ww > 0) Screen::SetDpiScale(static_cast<float>(dw) / static_cast<float>(ww));
  }

  // Scales window points to pixels and turns y upward. With a scale of 2 and a screen 1440 pixels
  // high, the point (100, 50) becomes (200, 1340).
  Vec2 PointToPixels(int x, int y) const {
    const float s = Screen::dpiScale();
    return {static_cast<float>(x) * s, static_cast<float>(Screen::height()) - static_cast<float>(y) * s};
  }

  // Gives a finger the smallest id not in use: with 0 and 2 held down, a new finger gets 1. A
  // finger already known keeps its id, and one that was never seen to begin gets -1, which
  // HandleTouch ignores.
  int FingerId(SDL_FingerID sdlId, bool began) {
    if (auto it = fingers.find(sdlId); it != fingers.end()) return it->second;
    if (!began) return -1;
    int id = 0;
    while (std::any_of(fingers.begin(), fingers.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers[sdlId] = id;
    return id;
  }

  // F11 and the handler given to Screen both end here. Screen is told of the new mode only when
  // SDL accepted it, so after a refusal the next F11 still toggles from the true state.
  void SetFullScreen(bool fullScreen) {
    if (SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
      Screen::NoteFullScreen(fullScreen);
    RefreshScreenSize();
  }

  void HandleWindowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST: FocusHooks::FocusLost(); break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: FocusHooks::FocusGained(); break;
      case SDL_WINDOWEVENT_HIDDEN:
      case SDL_WINDOWEVENT_MINIMIZED: FocusHooks::Hidden(); break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESIZED: RefreshScreenSize(); break;
      default: break;
    }
  }

  void HandleTouch(const SDL_TouchFingerEvent& f, TouchPhase phase) {
    int id = FingerId(f.fingerId, phase == TouchPhase::Began);
    if (id < 0) return;
    // SDL gives finger positions as fractions of the window with y down, so they are multiplied by
    // the pixel size and need no DPI scale. On a screen of 2000 by 1000, (0.25, 0.1) becomes (500,
    // 900).
    Input::FeedTouch(id, phase, {f.x * static_cast<float>(Screen::width()), (1 - f.y) * static_cast<float>(Screen::height())});
    // The id is released only after the last phase has been fed under it; from then on a new
    // finger may take it.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) fingers.erase(f.fingerId);
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: Engine::Get().RequestQuit(); break;
      case SDL_WINDOWEVENT: HandleWindowEvent(e.window); break;
      case SDL_APP_WILLENTERBACKGROUND: FocusHooks::Hidden(); break;
      case SDL_APP_DIDENTERFOREGROUND: FocusHooks::FocusGained(); break;
      // Lost render targets need nothing: every frame draws all of the window anew.
      case SDL_RENDER_DEVICE_RESET: drawer->DeviceReset(); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Repeats from a held key are dropped, so holding it feeds a single press and holding F11
        // switches the mode only once.
        if (e.key.repeat) break;
        const bool down = e.type == SDL_KEYDOWN;
        if (down && e.key.keysym.scancode == SDL_SCANCODE_F11) SetFullScreen(!Screen::fullScreen());
        if (auto key = KeyFromScancode(e.key.keysym.scancode)) Input::FeedKey(*key, down);
        break;
      }
      // SDL's mouse copies of touches are left out: the fingers themselves are fed.
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) Input::FeedMouseMove(PointToPixels(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        // Buttons numbered as games expect: 0 left, 1 right, 2 middle.
        const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
        // The position goes in before the button, so the press lands where it happened even if no
        // motion event came first.
        Input::FeedMouseMove(PointToPixels(e.button.x, e.button.y));
        // Other buttons, numbered -1 above, move the pointer but feed no press.
        if (button >= 0) Input::FeedMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
        break;
      }
      case SDL_MOUSEWHEEL: Input::FeedScroll(e.wheel.preciseY); break;
      case SDL_FINGERDOWN: HandleTouch(e.tfinger, TouchPhase::Began); break;
      case SDL_FINGERMOTION: HandleTouch(e.tfinger, TouchPhase::Moved); break;
      case SDL_FINGERUP: HandleTouch(e.tfinger, TouchPhase::Ended); break;
      case SDL_CONTROLLERDEVICEADDED:
        // The first controller is kept and others are passed over while it is open. Here which is
        // a device index, as SDL_GameControllerOpen wants; in the removal event it is an instance
        // id, hence the different comparison there.
        if (!controller) controller = SDL_GameControllerOpen(e.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (controller && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == e.cdevice.which) {
          SDL_GameControllerClose(controller);
          controller = nullptr;
          // A removed controller sends no more events, so its axes are centred and its buttons
          // released here; otherwise a stick or button held at that moment would stay held.
          for (int axis = 0; axis < 4; ++axis) Input::FeedControllerAxis(axis, 0);
          for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) Input::FeedPadButton(static_cast<PadButton>(b), false);
        }
        break;
      case SDL_CONTROLLERAXISMOTION: {
        // SDL's axes run from -32768 to 32767, so full right gives exactly 1 and full left a hair
        // beyond -1.
        const float v = static_cast<float>(e.caxis.value) / 32767.0f;
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) Input::FeedControllerAxis(0, v);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) Input::FeedControllerAxis(1, -v);  // SDL's y points down
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTX) Input::FeedControllerAxis(2, v);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY) Input::FeedControllerAxis(3, -v);
        break;
      }
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (auto button = PadButtonFromSdl(e.cbutton.button))
          Input::FeedPadButton(*button, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      default: break;
    }
  }
};

// Order matters: the DPI hint has to be set before SDL's video starts, and the driver must be
// known to draw somewhere before a window is made. Each failure leaves its reason in error and
// returns null.
std::unique_ptr<SdlBackend> SdlBackend::Create(const WindowOptions& options, std::string& error) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
#if defined(__linux__) && !defined(__ANDROID__)
  // With no session at all, say so before SDL probes Wayland (libwayland prints its own complaint).
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  // Without a Wayland session SDL would still try Wayland first; X11 alone fails quietly.
  if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drivers that draw nowhere; only an explicit choice counts.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    // No Impl exists yet to undo the start of the video subsystem, so it is undone by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    error = "no display found; SDL offers only its '" + driver + "' video driver";
    return nullptr;
  }
  // From here on an early return destroys impl, and its destructor closes whatever was made so
  // far.
  auto impl = std::make_unique<Impl>();
  // The game can be played without a controller, so this failure is logged and does not stop the
  // window.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning(std::string("No game controllers: ") + SDL_GetError());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
  if (!impl->window) {
    error = SDL_GetError();
    return nullptr;
  }
  Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  // The index -1 lets SDL take the first driver that supports the flags.
  impl->renderer = SDL_CreateRenderer(impl->window, -1, rflags);
  if (!impl->renderer) {
    Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!impl->renderer) {
    error = SDL_GetError();
    return nullptr;
  }
  impl->drawer = std::make_unique<FrameDrawer>(impl->renderer);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(impl->renderer, &info) == 0)
    Log::Info(std::string("Window drawn by ") + info.name +
              (impl->drawer->glRenderer().empty() ? "" : " on " + impl->drawer->glRenderer()) +
              (impl->drawer->path() == DrawPath::Raster ? ", frames rasterized by the engine" : ", frames as geometry"));
  // The window was already created in this mode, so Screen is only told of it. The size follows at
  // once, so that Screen is right before the first frame.
  Screen::NoteFullScreen(options.fullScreen);
  impl->RefreshScreenSize();
  // The constructor is private, which std::make_unique cannot reach, hence the plain new.
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
  // The handler holds this, so the destructor has to take it back before the object is gone.
  Screen::SetFullScreenHandler([this](bool fullScreen) { SetFullScreen(fullScreen); });
  // A window plays sound; losing focus mutes it.
  Audio::Init(false);
  FocusHooks::SetMuteHook([](bool muted) { Audio::SetMuted(muted); });
}

// Runs while impl_ is still alive. The mute hook is taken away before the audio shuts down, so a
// focus change can no longer reach it.
SdlBackend::~SdlBackend() {
  FocusHooks::SetMuteHook(nullptr);
  Audio::Shutdown();
  Screen::SetFullScreenHandler(nullptr);
}

void SdlBackend::SetFullScreen(bool fullScreen) { impl_->SetFullScreen(fullScreen); }

// BeginFrame comes before the first event, so all that the queue holds is fed after it. The loop
// runs until the queue is empty, so one frame may take in many events.
void SdlBackend::SampleInput() {
  Input::BeginFrame();
  SDL_Event e;
  while (SDL_PollEvent(&e)) impl_->Handle(e);
}

void SdlBackend::Render() {
  // Read anew each frame, so the list is begun at the size the renderer has now, even if no resize
  // event has arrived.
  impl_->RefreshScreenSize();
  impl_->list.Begin(Screen::width(), Screen::height());
  RenderQueue::BuildFrame(impl_->list);
  impl_->drawer->Draw(impl_->list);
  SDL_RenderPresent(impl_->renderer);
}

void SdlBackend::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void SdlBackend::OpenURL(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Error("Link cannot be opened: " + url + " (" + SDL_GetError() + ")");
}

void SdlBackend::KeepScreenAwake(bool awake) {
  if (awake) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

}  // namespace wl
