#pragma once
// Who drives the frames. A desktop program loops until the run ends; a web page must not block,
// so there the browser's frame callback runs one frame at a time and RunMainLoop returns at
// once. The platform folder the program links (engine/desktop or engine/web) defines it.
#include <functional>

namespace wl {

struct MainLoop {
  // Runs the next frame of dt seconds; false, running none, once the run is over.
  std::function<bool(float dt)> frame;
  // Once, after the last frame.
  std::function<void()> finished;
  // At most 60 frames a second, each given the time measured since the last one (at most
  // 0.25 s); otherwise frames of exactly 1/60 s follow each other as fast as they run.
  bool realTime = true;
};

inline constexpr float kMainLoopFrameSeconds = 1.0f / 60.0f;

void RunMainLoop(MainLoop loop);

}  // namespace wl
