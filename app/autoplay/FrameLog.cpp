/*
 * Makes one CSV row out of a frame: ClassifyFrame picks its state, FrameStateName gives the
 * state's text, and Write adds the row under the header the constructor put down.
 */
#include "app/autoplay/FrameLog.h"

const char* FrameStateName(FrameState state) {
  switch (state) {
    case FrameState::Playing: return "playing";
    case FrameState::Paused: return "paused";
    case FrameState::Fill: return "fill";
    case FrameState::Switch: return "switch";
  }
  return "playing";
}

FrameState ClassifyFrame(bool switching, float timeScale, int enemiesAdded) {
  // The order decides: a switch outranks the enemy count, which outranks the pause. At time scale
  // 0, four enemies added give Fill, three give Paused.
  if (switching) return FrameState::Switch;
  if (enemiesAdded > kMostEnemiesPerTopUp) return FrameState::Fill;
  return timeScale == 0 ? FrameState::Paused : FrameState::Playing;
}

FrameLog::FrameLog(const std::string& path) : file_(std::fopen(path.c_str(), "w")) {
  if (!file_) {
    error_ = "the frame log could not be written: " + path;
    return;
  }
  std::fputs("frame,logic_ms,render_ms,state,enemies_alive,enemies_added\n", file_);
}

FrameLog::~FrameLog() {
  if (file_) std::fclose(file_);
}

void FrameLog::Write(uint64_t frame, double logicMs, double renderMs, FrameState state, int enemiesAlive,
                     int enemiesAdded) {
  // After a failed open each call does nothing.
  if (!file_) return;
  std::fprintf(file_, "%llu,%.3f,%.3f,%s,%d,%d\n", static_cast<unsigned long long>(frame), logicMs, renderMs,
               FrameStateName(state), enemiesAlive, enemiesAdded);
}
