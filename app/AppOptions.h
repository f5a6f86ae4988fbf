#pragma once
// Command line of build/bin/wulin.
#include <optional>
#include <string>

struct AppOptions {
  bool headless = false;
  bool help = false;
  int frames = -1;  // -1: run until quit
  std::string scene;  // empty: the content's start scene
};

// Returns none and fills error for a bad command line.
std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error);
const char* AppUsage();
