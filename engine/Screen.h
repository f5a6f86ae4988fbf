#pragma once
// The drawable area in pixels. The window backend keeps it current; headless runs and
// screenshots set it themselves (1920 x 1080 until told otherwise).
#include <functional>

namespace wl {

class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
  // Drawable pixels per window point (2 on a high-DPI display).
  static float dpiScale();
  static void SetDpiScale(float scale);
  static bool fullScreen();
  // Asks the window (if any) to change; headless only records it.
  static void SetFullScreen(bool fullScreen);

  // Window backend: who carries out SetFullScreen, and what the window actually did (F11).
  static void SetFullScreenHandler(std::function<void(bool fullScreen)> handler);
  static void NoteFullScreen(bool fullScreen);
};

}  // namespace wl
