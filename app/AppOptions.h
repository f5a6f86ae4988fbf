#pragma once
// Command line of build/bin/wulin.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"

struct AppOptions {
  bool headless = false;
  bool help = false;
  int frames = -1;    // -1: run until quit (a screenshot takes frame 1)
  std::string scene;  // empty: the content's start scene
  std::string screenshot;  // PNG file to draw the last frame into, offscreen
  int width = 1920;   // screenshot size in pixels
  int height = 1080;
  bool sizeGiven = false;
  int enemies = -1;   // the battle spawner's target of normal enemies; -1 keeps the stage's
  bool fill = false;  // spawn that many at once at the start
  wl::LogLevel consoleLevel = wl::LogLevel::Warning;  // every level goes to the log file
  std::string record;  // write the session played in the window to this file
  std::string replay;  // play this recorded session back headless
  std::optional<uint64_t> seed;  // the shared generator's seed (default: from the clock)
};

// Returns none and fills error for a bad command line.
std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error);
const char* AppUsage();
// "WxH" with both sides positive and at most kMostPixelsASide (a 256 MB picture at most).
bool ParseSize(std::string_view s, int& w, int& h);
inline constexpr int kMostPixelsASide = 8192;
// The one rule for screenshot names: they end in ".png" (any case).
bool IsPngFileName(std::string_view s);
