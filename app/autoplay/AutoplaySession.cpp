/*
 * Plays one bot-driven run from setup to summary. The constructor starts from clean services, puts
 * the bot's backend into the engine and loads the stage; Frame then steps the engine by a fixed
 * time, splits the measured milliseconds and feeds the counters and the log; Finish fills the
 * summary and puts a headless backend back. A setup failure stays in error_ with frames_ still 0,
 * so Frame plays nothing and Finish hands the error over.
 */
#include "app/autoplay/AutoplaySession.h"

#include <chrono>
#include <cmath>

#include "app/autoplay/AutoplayBackend.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplaySkills.h"
#include "app/autoplay/AutoplayStats.h"
#include "app/autoplay/FrameLog.h"
#include "app/autoplay/FreshRun.h"
#include "content/GameFeel.h"
#include "content/StageLayout.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/TimerManager.h"
#include "data/GameDateMgr.h"
#include "enemies/EnemyMgr.h"
#include "enemies/RVO/RvoSimulator.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/MainLoop.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screenshot.h"
#include "skills/SkillManager.h"
#include "ui/UIManager.h"
#include "world/SceneServices.h"

EnemyMgr生成管理器* ApplySpawnerTarget(int enemies, bool fill) {
  auto* spawner = EnemyMgr生成管理器::GetInstance();
  if (!spawner) return nullptr;
  // Zero is a real target; a negative number leaves the stage's own. The fill flag is written
  // either way, so false overrides the stage too.
  if (enemies >= 0) spawner->范围生成普通怪物数量Num = enemies;
  spawner->is开局补满 = fill;
  return spawner;
}

namespace {
wl::Vec2 WalkHalfOf(const std::string& stage) {
  const StageLayout* layout = FindStageLayout(stage);
  return layout ? layout->WalkHalf() : wl::Vec2{20, 20};
}

// The bot draws from the shared generator, so the services are cleared and seeded before it is made.
uint64_t StartFromNothingWith(uint64_t seed) {
  StartFromNothing(seed);
  return seed;
}
}  // namespace

AutoplayRun::AutoplayRun(const AutoplayOptions& options, std::unique_ptr<wl::Backend> platform)
    : options_(options),
      bot_(StartFromNothingWith(options.seed), WalkHalfOf(options.stage), !options.skills.empty()),
      realTime_(platform != nullptr) {
  if (!saves_.error().empty()) {
    error_ = saves_.error();
    return;
  }
  if (!options.frameLog.empty()) {
    frameLog_ = std::make_unique<FrameLog>(options.frameLog);
    if (!frameLog_->error().empty()) {
      error_ = frameLog_->error();
      return;
    }
  }
  GameFeel::enabled = options.effects;
  // realTime_ was set from the caller's platform before this, so the headless one made here
  // doesn't make the run play at real speed.
  if (!platform) platform = std::make_unique<wl::HeadlessBackend>();
  auto backend = std::make_unique<AutoplayBackend>(std::move(platform), [this] { bot_.Feed(); });
  driver_ = backend.get();
  wl::Engine::Get().SetBackend(std::move(backend));
  if (!wl::SceneManager::LoadScene(options.stage)) {
    error_ = "the stage " + options.stage + " could not be loaded";
    return;
  }
  KeepEnemyCount();
  GiveAutoplaySkillBooks(options.skills);
  // Rounded because the frame time is a float just above 1/60: 60 seconds divide to about
  // 3599.9998, which plain truncation would turn into 3599 frames instead of 3600.
  frames_ = static_cast<uint64_t>(std::llround(options.seconds / kAutoplayFrameSeconds));
}

// Finish clears driver_, so the backend is swapped here only for a run dropped before Finish.
AutoplayRun::~AutoplayRun() {
  // The driver calls back into this run's bot.
  if (driver_) wl::Engine::Get().SetBackend(std::make_unique<wl::HeadlessBackend>());
  GameFeel::enabled = true;
}

// Each stage's spawner, the first and those after a switch, keeps the count asked for.
void AutoplayRun::KeepEnemyCount() {
  auto* spawner = EnemyMgr生成管理器::GetInstance();
  // The target is written once per spawner, not every frame; while no spawner exists nothing is
  // recorded, and the next one found gets the count.
  if (!spawner || spawner == counted_.get()) return;
  counted_ = ApplySpawnerTarget(options_.enemies, options_.fill);
}

bool AutoplayRun::Frame() {
  auto& engine = wl::Engine::Get();
  if (played_ >= frames_ || engine.quitRequested()) return false;
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  engine.Frame(kAutoplayFrameSeconds);
  KeepEnemyCount();
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  // Bot and drawing time come out of the measured frame: 9 ms with 1 in the bot and 3 drawing
  // counts as 5 ms of logic.
  const double outside = driver_->TakeBotMs();
  const double render = driver_->TakeRenderMs();
  // Must come before the log line, which reads the state and enemy counts worked out here.
  stats_.AfterFrame(ms - outside - render, render);
  if (frameLog_)
    frameLog_->Write(played_, ms - outside - render, render, stats_.lastFrameState(), stats_.enemiesAlive(),
                     stats_.enemiesAdded());
  ++played_;
  return true;
}

AutoplaySummary AutoplayRun::Finish() {
  if (!saves_.error().empty()) {
    AutoplaySummary failed;
    failed.error = error_;
    return failed;
  }
  if (error_.empty() && !options_.screenshot.empty() &&
      !wl::Screenshot::CaptureToPng(options_.shotWidth, options_.shotHeight, options_.screenshot))
    error_ = "the screenshot could not be written: " + options_.screenshot;
  frameLog_.reset();  // complete on disk once the summary is out
  AutoplaySummary summary = stats_.Summary(options_.stage, options_.seed, played_);
  // A requested skill with no record still gets a default entry; try_emplace leaves a recorded one
  // as it is.
  for (const auto& name : options_.skills) summary.skills.try_emplace("Skill" + name);
  summary.itemsWorn = bot_.bag().itemsWorn;
  summary.itemsRecycled = bot_.bag().itemsRecycled;
  summary.recycleExperience = bot_.bag().recycleExperience;
  summary.skillBooksInUse = AutoplayBag::BooksInUse();
  summary.error = std::move(error_);
  driver_ = nullptr;
  wl::Engine::Get().SetBackend(std::make_unique<wl::HeadlessBackend>());
  GameFeel::enabled = true;
  return summary;
}

AutoplaySummary RunAutoplaySession(const AutoplayOptions& options, std::unique_ptr<wl::Backend> platform) {
  AutoplayRun run(options, std::move(platform));
  wl::RunMainLoop({.frame = [&run](float) { return run.Frame(); }, .finished = {}, .realTime = run.realTime()});
  return run.Finish();
}
