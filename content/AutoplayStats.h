#pragma once
// Counts what happens during an autoplay run without touching the game: a log sink for error
// lines, a listener on the experience award (every collected orb raises it), and after each
// frame a look at the crowd manager (kills, enemies alive), the save (level, merit, deaths)
// and the bag (equipment picked up).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/AutoplaySummary.h"
#include "core/Action.h"
#include "engine/Object.h"

class RVO动态避障测试Manager;

class AutoplayStats {
 public:
  AutoplayStats();
  ~AutoplayStats();
  AutoplayStats(const AutoplayStats&) = delete;
  AutoplayStats& operator=(const AutoplayStats&) = delete;

  // After every frame, with the milliseconds the game logic took in it.
  void AfterFrame(double logicMs);
  // Everything but the stage, seed and clock, which the run fills in.
  AutoplaySummary Summary() const;

 private:
  void ListenWhileSceneLives();
  void CountEnemies();
  void ReadSave();
  void OnExperience(float amount);

  int logSink_ = -1;
  int errorLines_ = 0;
  Action<float> experienceListener_;
  wl::Ref<RVO动态避障测试Manager> listeningScene_;  // the crowd manager of the scene subscribed in
  std::set<int> countedDead_;                       // agent ids whose death has been counted
  std::map<std::string, int> kills_;
  int mostAlive_ = 0;
  int drops_ = 0;
  double experience_ = 0;
  size_t bagSize_ = 0;
  bool wasDead_ = false;
  int deaths_ = 0;
  int level_ = 1;
  double merit_ = 0;
  std::vector<double> frameMs_;
};
