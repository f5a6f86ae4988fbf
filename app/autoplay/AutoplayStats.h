#pragma once
// Counts what happens during an autoplay run without touching the game: a log sink for error
// lines, listeners on the experience award (every collected orb raises it) and on enemy deaths
// (kills by kind), and after each frame a look at the crowd manager (enemies alive, a new one
// for each stage switch with the live objects around it), the save (level, merit, deaths,
// revives, restarts), the bag
// (equipment picked up), the level-up choice (opened, closed, skills bought), the hero
// (distance walked, jumps, dashes), the open panels and the sounds played.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/autoplay/AutoplaySummary.h"
#include "app/autoplay/FrameLog.h"
#include "app/autoplay/FrameTimeHistogram.h"
#include "core/Action.h"
#include "engine/Math.h"
#include "engine/Object.h"

class BaseUI基类;
class EnemyController显示控制器;
class RVO动态避障测试Manager;
struct Jninfo玩家成长技能信息;

class AutoplayStats {
 public:
  AutoplayStats();
  ~AutoplayStats();
  AutoplayStats(const AutoplayStats&) = delete;
  AutoplayStats& operator=(const AutoplayStats&) = delete;

  // After every frame, with the milliseconds the game logic and the drawing took in it.
  void AfterFrame(double logicMs, double renderMs);
  // What the game was doing in the last frame, and its enemies then and gained in it.
  FrameState lastFrameState() const { return lastState_; }
  int enemiesAlive() const { return alive_; }
  int enemiesAdded() const { return added_; }
  // The run's summary: what was counted, with the run's stage, seed and frames and the clock.
  AutoplaySummary Summary(const std::string& stage, uint64_t seed, uint64_t frames) const;

 private:
  void ListenWhileSceneLives();
  void CountLiveObjects();
  void CountEnemies();
  void ReadSave();
  void OnExperience(float amount);
  void OnEnemyDied(EnemyController显示控制器* enemy);
  void OnSkillBought(const std::shared_ptr<Jninfo玩家成长技能信息>& skill);
  void WatchLevelUpPanel();
  void WatchHero();
  void WatchPanels();
  static int PoolSceneMismatches();

  int logSink_ = -1;
  int errorLines_ = 0;
  Action<float> experienceListener_;
  Action<EnemyController显示控制器*> deathListener_;
  Action<std::shared_ptr<Jninfo玩家成长技能信息>> boughtListener_;
  wl::Ref<BaseUI基类> levelUpPanel_;  // the choice open last frame, if any
  bool levelUpPanelOpen_ = false;
  bool listenedOnce_ = false;                         // a stage has been seen, so the next is a switch
  wl::Ref<RVO动态避障测试Manager> listeningScene_;  // the crowd manager of the scene subscribed in
  std::map<std::string, int> kills_;
  int mostAlive_ = 0;
  int alive_ = 0;
  int added_ = 0;
  FrameState lastState_ = FrameState::Playing;
  int drops_ = 0;
  double experience_ = 0;
  size_t bagSize_ = 0;
  bool wasDead_ = false;
  int deaths_ = 0;
  int stageLevel_ = 1;
  int revives_ = 0;
  int restarts_ = 0;
  int deathsForGood_ = -1;  // the permanent death count last seen; -1 before the first look
  int switches_ = 0;
  int liveBeforeSwitch_ = 0;  // scene objects at the end of the last frame no switch was under way
  std::vector<std::pair<int, int>> liveAtSwitches_;
  int level_ = 1;
  int levelUps_ = 0;
  int skillsBought_ = 0;
  double meritSpent_ = 0;
  int panelsOpened_ = 0;
  int panelsClosed_ = 0;
  double merit_ = 0;
  FrameTimeHistogram frameMs_;
  FrameTimeHistogram renderMs_;
  double distance_ = 0;
  bool heroSeen_ = false;
  wl::Vec3 heroAt_;
  int jumps_ = 0;
  int jumpsLeft_ = 0;
  int dashes_ = 0;
  bool dashing_ = false;
  std::set<std::string> openPanels_;
  std::map<std::string, int> panelsOpenedByName_;
  uint64_t soundsAtStart_ = 0;
};
