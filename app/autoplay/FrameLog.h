#pragma once
// One CSV line per autoplay frame, to find out what the slowest frames were: the logic and
// drawing milliseconds with what the game was doing in that frame and how many enemies it
// gained.
#include <cstdint>
#include <cstdio>
#include <string>

enum class FrameState { Playing, Paused, Fill, Switch };

const char* FrameStateName(FrameState state);

// A top-up of the spawner places at most a normal enemy, an elite and a boss; more than that
// in one frame is the stage being filled at once.
inline constexpr int kMostEnemiesPerTopUp = 3;

// switching: a stage is being loaded, or the one of the last frame was replaced in this one.
FrameState ClassifyFrame(bool switching, float timeScale, int enemiesAdded);

class FrameLog {
 public:
  explicit FrameLog(const std::string& path);  // error() says why when the file cannot be written
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  const std::string& error() const { return error_; }
  void Write(uint64_t frame, double logicMs, double renderMs, FrameState state, int enemiesAlive, int enemiesAdded);

 private:
  std::FILE* file_ = nullptr;
  std::string error_;
};
