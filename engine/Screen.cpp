/*
 * Holds one process-wide record of the screen size, scale and full-screen flag, with defaults that
 * stand until set.
 */
#include "engine/Screen.h"

#include <algorithm>

namespace wl {
namespace {
struct State {
  int width = 1920;
  int height = 1080;
  float dpiScale = 1;
  bool fullScreen = false;
  std::function<void(bool)> fullScreenHandler;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }

void Screen::SetSize(int width, int height) {
  // Kept at 1 or more, so an aspect ratio made from the two never divides by zero.
  S().width = std::max(1, width);
  S().height = std::max(1, height);
}

float Screen::dpiScale() { return S().dpiScale; }
void Screen::SetDpiScale(float scale) { S().dpiScale = scale > 0 ? scale : 1; }

bool Screen::fullScreen() { return S().fullScreen; }

void Screen::SetFullScreen(bool fullScreen) {
  S().fullScreen = fullScreen;
  if (S().fullScreenHandler) S().fullScreenHandler(fullScreen);
}

void Screen::SetFullScreenHandler(std::function<void(bool)> handler) { S().fullScreenHandler = std::move(handler); }

// Only records the flag, so a full-screen handler can report the outcome here without being called
// again.
void Screen::NoteFullScreen(bool fullScreen) { S().fullScreen = fullScreen; }

}  // namespace wl
