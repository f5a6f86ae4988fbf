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
#include "engine/Backend.h"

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
};

inline constexpr float kAutoplayFrameSeconds = 1.0f / 60.0f;

class EnemyMgr生成管理器;

// Sets the battle scene's spawner target (-1 keeps the stage's) and whether it fills at once;
// returns the spawner, none outside a battle scene.
EnemyMgr生成管理器* ApplySpawnerTarget(int enemies, bool fill);

// platform: the window to show the run in; none runs headless.
AutoplaySummary RunAutoplaySession(const AutoplayOptions& options, std::unique_ptr<wl::Backend> platform = nullptr);
