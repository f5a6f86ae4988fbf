#include "app/autoplay/AutoplaySession.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/autoplay/AutoplayBackend.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplaySkills.h"
#include "app/autoplay/AutoplayStats.h"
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
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screenshot.h"
#include "skills/SkillManager.h"
#include "ui/UIManager.h"
#include "world/SceneServices.h"

EnemyMgr生成管理器* ApplySpawnerTarget(int enemies, bool fill) {
  auto* spawner = EnemyMgr生成管理器::GetInstance();
  if (!spawner) return nullptr;
  if (enemies >= 0) spawner->范围生成普通怪物数量Num = enemies;
  spawner->is开局补满 = fill;
  return spawner;
}

AutoplaySummary RunAutoplaySession(const AutoplayOptions& options, std::unique_ptr<wl::Backend> platform) {
  TemporarySaveFolder saves;
  if (!saves.error().empty()) {
    AutoplaySummary failed;
    failed.error = saves.error();
    return failed;
  }
  SilentConsole silent;
  AutoplayStats stats;
  StartFromNothing(options.seed);
  GameFeel::enabled = options.effects;

  const StageLayout* layout = FindStageLayout(options.stage);
  AutoplayBot bot(options.seed, layout ? layout->WalkHalf() : wl::Vec2{20, 20}, !options.skills.empty());
  const bool realTime = platform != nullptr;
  if (!platform) platform = std::make_unique<wl::HeadlessBackend>();
  auto backend = std::make_unique<AutoplayBackend>(std::move(platform), [&bot] { bot.Feed(); });
  AutoplayBackend* driver = backend.get();
  auto& engine = wl::Engine::Get();
  engine.SetBackend(std::move(backend));

  uint64_t played = 0;
  std::string error;
  if (wl::SceneManager::LoadScene(options.stage)) {
    // Each stage's spawner, the first and those after a switch, keeps the count asked for.
    wl::Ref<EnemyMgr生成管理器> counted;
    const auto keepEnemyCount = [&] {
      auto* spawner = EnemyMgr生成管理器::GetInstance();
      if (!spawner || spawner == counted.get()) return;
      counted = ApplySpawnerTarget(options.enemies, options.fill);
    };
    keepEnemyCount();
    GiveAutoplaySkillBooks(options.skills);
    const auto frames = static_cast<uint64_t>(std::llround(options.seconds / kAutoplayFrameSeconds));
    using Clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kAutoplayFrameSeconds));
    auto deadline = Clock::now() + period;
    for (; played < frames && !engine.quitRequested(); ++played) {
      const auto start = Clock::now();
      engine.Frame(kAutoplayFrameSeconds);
      keepEnemyCount();
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      const double outside = driver->TakeBotMs();
      const double render = driver->TakeRenderMs();
      stats.AfterFrame(ms - outside - render, render);
      if (!realTime) continue;
      std::this_thread::sleep_until(deadline);
      deadline = std::max(deadline + period, Clock::now() - period);
    }
    if (!options.screenshot.empty() && !wl::Screenshot::CaptureToPng(options.shotWidth, options.shotHeight, options.screenshot))
      error = "the screenshot could not be written: " + options.screenshot;
  } else {
    error = "the stage " + options.stage + " could not be loaded";
  }
  AutoplaySummary summary = stats.Summary(options.stage, options.seed, played);
  for (const auto& name : options.skills) summary.skills.try_emplace("Skill" + name);
  summary.itemsWorn = bot.bag().itemsWorn;
  summary.itemsRecycled = bot.bag().itemsRecycled;
  summary.recycleExperience = bot.bag().recycleExperience;
  summary.skillBooksInUse = AutoplayBag::BooksInUse();
  summary.error = std::move(error);
  engine.SetBackend(std::make_unique<wl::HeadlessBackend>());
  GameFeel::enabled = true;
  return summary;
}
