#pragma once
// Writes a session as it is played (see SessionFile.h): the header when it opens, then a line
// per frame and per input, each flushed at once, so a session that is killed leaves a file that
// replays up to its last frame.
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/SessionFile.h"

class SessionRecorder {
 public:
  ~SessionRecorder();

  // Opens (replacing) the file and writes the header; false with the reason.
  bool Open(const std::string& path, const SessionHeader& header, std::string& error);
  // Around each frame: its delta time before, the focus change after.
  void BeginFrame(float dt);
  void EndFrame();

  // The save files as they are now, for the header.
  static std::map<std::string, std::string> CurrentSaves();

 private:
  void Write(const std::string& line);

  std::FILE* file_ = nullptr;
  uint64_t frame_ = 0;
  bool focused_ = true;
};
