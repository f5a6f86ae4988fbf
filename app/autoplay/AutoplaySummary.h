#pragma once
// What one autoplay run came to, and its one-line JSON form.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "combat/SkillLedger.h"

// Wall-clock milliseconds per frame: the mean and the 99th percentile.
struct FrameTimes {
  double mean = 0;
  double p99 = 0;
};

struct AutoplaySummary {
  std::string stage;
  uint64_t seed = 0;
  double gameSeconds = 0;  // the game clock, which stands still while a panel pauses play
  uint64_t frames = 0;
  std::map<std::string, int> killsByType;  // "normal", "elite", "boss" (other type codes as they are)
  int level = 1;                           // the highest character level seen
  double experience = 0;                   // all experience awarded during the run
  double merit = 0;                        // merit balance at the end
  int deaths = 0;
  int stageLevel = 1;     // the highest monster level a stage was set to
  int revives = 0;        // deaths undone through the advert
  int restarts = 0;       // characters started anew after a death
  int sceneSwitches = 0;  // stages loaded after the first, a restart's reload included
  // Scene objects on the last frame before each switch and on the first frame after it.
  std::vector<std::pair<int, int>> liveObjectsAtSwitches;
  int mostEnemiesAlive = 0;
  int dropsCollected = 0;  // experience orbs and equipment that reached the player
  int errorLines = 0;      // error-level log lines
  int levelUps = 0;
  int skillsBought = 0;            // growth skills bought in the level-up choice
  double meritSpent = 0;           // merit those purchases cost
  int levelUpPanelsOpened = 0;     // one per level-up and per boss kill
  int levelUpPanelsClosed = 0;
  int itemsWorn = 0;              // pieces worn from the bag's cells
  int itemsRecycled = 0;          // bag items recycled into experience
  double recycleExperience = 0;   // the experience those brought
  int skillBooksInUse = 0;        // at the end
  double distanceWalked = 0;        // world units the hero moved while the game ran
  int jumps = 0;
  int dashes = 0;
  std::map<std::string, int> panelsOpened;  // by panel type name, each time one comes up
  uint64_t soundsPlayed = 0;                // sound effects played
  bool loginPassed = false;                 // the player entered from the login panel (the HUD came up)
  int poolSceneMismatches = 0;  // 0 when every enemy in play is the crowd's and no idle object is in play
  int liveObjects = 0;          // scene objects at the end, pooled ones included
  // By skill class name: fires, damage dealt, heals, enemies put under a status, effect objects
  // in play at most.
  std::map<std::string, SkillRecord技能战绩> skills;
  FrameTimes frameMs;   // game logic per frame (bot and drawing left out)
  FrameTimes renderMs;  // drawing per frame (0 headless)
  double peakRssMb = 0;  // the process's peak resident memory so far
  std::string error;  // what the run could not do (no save folder, no screenshot); not in the JSON

  int Kills() const;
  // One line, no trailing newline. Without timings the text depends on the seed only.
  std::string ToJson(bool withTimings = true) const;
};

// The summary's name for an enemy type code ("1001" -> "normal").
std::string EnemyKindName(const std::string& typeCode);
