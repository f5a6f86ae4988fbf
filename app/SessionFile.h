#pragma once
// The file of a recorded session, one JSON object a line: a header (game version, the run's
// seed, screen size, start scene, and the save files the run started from, so a replay starts
// from the same character), then per frame its delta time and the input fed in that frame,
// with pointer positions in reference-canvas units (1920 x 1080 fitted to the screen).
//   {"wulin_record":1,"version":"0.1.0","seed":7,"screen":[1920,1080],"scene":"S1003","saves":{...}}
//   {"frame":0,"dt":0.0166667}
//   {"frame":0,"event":"key","code":3,"down":true}
//   {"frame":0,"event":"touch","id":0,"phase":"began","x":300.5,"y":240}
#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"

inline constexpr const char* kGameVersion = "0.1.0";

struct SessionHeader {
  std::string version = kGameVersion;
  uint64_t seed = 0;
  int width = 1920;
  int height = 1080;
  std::string scene;
  std::map<std::string, std::string> saves;  // save file name -> its text
};

// One recorded input, or a change of window focus (which stops the game clock).
struct SessionEvent {
  bool isFocus = false;
  bool focused = true;
  wl::InputEvent input;  // positions in reference units
};

struct SessionFrame {
  float dt = 0;
  std::vector<SessionEvent> events;
};

// Screen pixels per reference unit at that screen size.
double ReferenceScale(int width, int height);

std::string HeaderLine(const SessionHeader& header);
std::string FrameLine(uint64_t frame, float dt);
std::string EventLine(uint64_t frame, const SessionEvent& event);

// Reads a whole file; false with "line N: what is wrong" in error.
bool ReadSession(std::istream& in, SessionHeader& header, std::vector<SessionFrame>& frames, std::string& error);
