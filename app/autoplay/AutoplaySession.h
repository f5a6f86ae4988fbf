#pragma once
// One autoplay run: a stage played by the bot for a number of seconds at an exact frame time,
// from a fresh save in a temporary folder, with every random draw seeded, so the same options
// give the same summary (timings aside). The console log is silent meanwhile; error lines are
// still counted.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/AutoplaySummary.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplayStats.h"
#include "app/autoplay/FreshRun.h"
#include "engine/Backend.h"
#include "engine/Object.h"

struct AutoplayOptions {
  double seconds = 60;  // played at 60 frames a second, so seconds x 60 frames
  uint64_t seed = 1;
  std::string stage = "S1003";
  int enemies = -1;        // the spawner's target count of normal enemies; -1 keeps the stage's
  bool fill = false;       // bring the normal enemies to that target at once
  bool headless = false;   // RunAutoplay shows the run in a window, at real speed, unless set
  bool help = false;       // --help was given: show the usage and run nothing
  std::string screenshot;  // a PNG of the last frame, when given
  int shotWidth = 1920, shotHeight = 1080;
  std::vector<std::string> skills;  // skill books the hero starts with, in toolbar order
  bool effects = true;              // the game-feel effects (content/GameFeel.h)
  std::string frameLog;             // a CSV of every frame's times and state, when given
};

inline constexpr float kAutoplayFrameSeconds = 1.0f / 60.0f;

class EnemyMgr生成管理器;

// Sets the battle scene's spawner target (-1 keeps the stage's) and whether it fills at once;
// returns the spawner, none outside a battle scene.
EnemyMgr生成管理器* ApplySpawnerTarget(int enemies, bool fill);

class AutoplayBackend;
class FrameLog;

// One run a frame at a time, so a loop or a web page's frame callback can drive it alike.
// platform: the window to show the run in; none runs headless.
class AutoplayRun {
 public:
  AutoplayRun(const AutoplayOptions& options, std::unique_ptr<wl::Backend> platform);
  ~AutoplayRun();
  AutoplayRun(const AutoplayRun&) = delete;
  AutoplayRun& operator=(const AutoplayRun&) = delete;

  // Plays the next frame; false, playing none, once the run is over.
  bool Frame();
  // Takes the screenshot asked for and sums the run up; the platform goes back to headless.
  AutoplaySummary Finish();
  // Shown in a window, so played at real speed.
  bool realTime() const { return realTime_; }

 private:
  void KeepEnemyCount();

  AutoplayOptions options_;
  TemporarySaveFolder saves_;
  SilentConsole silent_;
  AutoplayStats stats_;
  AutoplayBot bot_;
  bool realTime_;
  AutoplayBackend* driver_ = nullptr;
  std::unique_ptr<FrameLog> frameLog_;
  wl::Ref<EnemyMgr生成管理器> counted_;  // the spawner last given the count asked for
  uint64_t frames_ = 0;
  uint64_t played_ = 0;
  std::string error_;
};

// The whole run at once, as fast as it plays (headless) or at real speed (in a window).
AutoplaySummary RunAutoplaySession(const AutoplayOptions& options, std::unique_ptr<wl::Backend> platform = nullptr);
