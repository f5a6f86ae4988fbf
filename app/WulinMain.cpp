// Entry point: parse the command line, register content and the example scenes, pick the
// backend (window, headless or offscreen screenshot), start the first scene, run frames.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Autoplay.h"
#include "app/PageArguments.h"
#include "app/SessionRecorder.h"
#include "app/SessionReplay.h"
#include "app/autoplay/AutoplayStats.h"
#include "content/Content.h"
#include "data/GameDateMgr.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/LogFile.h"
#include "engine/MainLoop.h"
#include "engine/PageQuery.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/sdl/FocusHooks.h"
#include "engine/sdl/OffscreenBackend.h"
#include "engine/sdl/SdlBackend.h"
#include "examples/Examples.h"

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;

volatile std::sig_atomic_t stopSignal = 0;
extern "C" void OnStopSignal(int signal) { stopSignal = signal; }

// SIGINT and SIGTERM end the run between two frames, which then saves and exits 0.
void EndOnStopSignals() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
}
bool Ending() { return stopSignal != 0 || wl::Engine::Get().quitRequested(); }

// As quitting from the pause panel does; a scene without a save (an example) has nothing to keep.
void SaveOnTheWayOut() {
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  if (data.is存档已加载()) data.SaveWJ保存玩家存档方法();
}

bool LoadStartScene(const AppOptions& opts) {
  return wl::SceneManager::LoadScene(opts.scene.empty() ? StartSceneName() : opts.scene);
}

int RunScreenshot(const AppOptions& opts) {
  wl::Screen::SetSize(opts.width, opts.height);
  auto backend = std::make_unique<wl::OffscreenBackend>(opts.width, opts.height);
  wl::OffscreenBackend* offscreen = backend.get();
  auto& engine = wl::Engine::Get();
  engine.SetBackend(std::move(backend));
  if (!LoadStartScene(opts)) return 1;
  const int frame = opts.frames < 0 ? 1 : opts.frames;
  engine.RunFrames(frame - 1, kFrameSeconds);
  offscreen->CaptureNextFrame();
  engine.Frame(kFrameSeconds);
  if (!offscreen->image() || !offscreen->image()->SavePng(opts.screenshot)) {
    std::fprintf(stderr, "wulin: the screenshot %s could not be made\n", opts.screenshot.c_str());
    return 1;
  }
  std::printf("wulin: wrote %s (%dx%d, frame %d)\n", opts.screenshot.c_str(), opts.width, opts.height, frame);
  return 0;
}

// A recorded session: its file, and the counts its summary line is made of at the end.
struct Recording {
  SessionRecorder file;
  AutoplayStats stats;
  SessionHeader header;
  uint64_t frames = 0;
};

// A game run in a window or headless: what its frames need, kept alive by the loop rather than
// by main, which a web page leaves before the first frame.
struct GameRun {
  AppOptions opts;
  uint64_t seed = 0;
  std::unique_ptr<wl::LogFile> logFile;
  std::unique_ptr<Recording> recording;
  int played = 0;

  bool Frame(float dt) {
    if ((opts.frames >= 0 && played >= opts.frames) || Ending()) return false;
    ++played;
    auto& engine = wl::Engine::Get();
    if (!recording) {
      engine.Frame(dt);
      return true;
    }
    using Clock = std::chrono::steady_clock;
    recording->file.BeginFrame(dt);
    const auto start = Clock::now();
    engine.Frame(dt);
    recording->stats.AfterFrame(std::chrono::duration<double, std::milli>(Clock::now() - start).count(), 0);
    recording->file.EndFrame();
    ++recording->frames;
    return true;
  }

  void Finished() {
    if (recording) {
      const AutoplaySummary summary = recording->stats.Summary(recording->header.scene, seed, recording->frames);
      std::printf("%s\n", summary.ToJson().c_str());
      std::fflush(stdout);
    }
    SaveOnTheWayOut();
    if (stopSignal) wl::Log::Info("收到结束信号，已保存并退出");
  }
};
}  // namespace

int main(int argc, char** argv) {
  // A web page passes its address query instead of a command line.
  std::vector<std::string> pageArgs{argc > 0 ? argv[0] : "wulin"};
  std::vector<char*> pageArgv;
  const PageArguments fromPage = ArgumentsFromQuery(argc <= 1 ? wl::PageQuery() : std::string{});
  if (!fromPage.args.empty()) {
    pageArgs.insert(pageArgs.end(), fromPage.args.begin(), fromPage.args.end());
    for (auto& a : pageArgs) pageArgv.push_back(a.data());
    pageArgv.push_back(nullptr);
    argc = static_cast<int>(pageArgs.size());
    argv = pageArgv.data();
  }
  for (const auto& why : fromPage.ignored) std::fprintf(stderr, "wulin: page option left out, %s\n", why.c_str());
  std::string error;
  if (auto autoplay = ParseAutoplayOptions(argc, argv, error)) {
    if (autoplay->help) {
      std::fputs(AppUsage(), stdout);
      std::fputs(AutoplayUsage(), stdout);
      return 0;
    }
    RegisterContent();
    return RunAutoplay(*autoplay);
  }
  if (!error.empty()) {
    std::fprintf(stderr, "wulin: %s\n%s%s", error.c_str(), AppUsage(), AutoplayUsage());
    return 2;
  }
  auto opts = ParseAppOptions(argc, argv, error);
  if (!opts) {
    std::fprintf(stderr, "wulin: %s\n%s%s", error.c_str(), AppUsage(), AutoplayUsage());
    return 2;
  }
  if (opts->help) {
    std::fputs(AppUsage(), stdout);
    std::fputs(AutoplayUsage(), stdout);
    return 0;
  }
  wl::Log::SetConsoleLevel(opts->consoleLevel);
  // Before the log file rotates: a second game on the same saves would interleave their files.
  if (!wl::Device::LockPersistentDataPath()) {
    std::fprintf(stderr, "wulin: another Wulin is already running on the save folder %s\n",
                 wl::Device::PersistentDataPath().c_str());
    return 1;
  }
  auto run = std::make_shared<GameRun>();
  run->logFile = std::make_unique<wl::LogFile>(wl::Device::PersistentDataPath());
  RegisterContent();
  RegisterExamples();
  if (!opts->replay.empty()) return RunReplay(opts->replay);
  if (!opts->screenshot.empty()) return RunScreenshot(*opts);
  const uint64_t seed = opts->seed ? *opts->seed : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  wl::Random::Seed(seed);
  run->seed = seed;

  auto& engine = wl::Engine::Get();
  if (!opts->headless) {
    auto window = wl::SdlBackend::Create({}, error);
    if (!window) {
      std::fprintf(stderr,
                   "wulin: no display to open a window on (%s); run with --headless, or under a virtual display: "
                   "xvfb-run build/bin/wulin\n",
                   error.c_str());
      return 1;
    }
    engine.SetBackend(std::move(window));
    // A phone or a browser may end a game sent out of sight without telling it.
    wl::FocusHooks::SetHiddenHook(SaveOnTheWayOut);
  }
  EndOnStopSignals();
  if (!opts->record.empty()) {
    run->recording = std::make_unique<Recording>();
    SessionHeader& header = run->recording->header;
    header.seed = seed;
    header.width = wl::Screen::width();
    header.height = wl::Screen::height();
    header.scene = opts->scene.empty() ? StartSceneName() : opts->scene;
    header.saves = SessionRecorder::CurrentSaves();
    if (!run->recording->file.Open(opts->record, header, error)) {
      std::fprintf(stderr, "wulin: %s\n", error.c_str());
      return 1;
    }
  }
  if (!LoadStartScene(*opts)) return 1;
  ApplySpawnerTarget(opts->enemies, opts->fill);
  run->opts = *opts;
  wl::RunMainLoop({.frame = [run](float dt) { return run->Frame(dt); },
                   .finished = [run] { run->Finished(); },
                   .realTime = !opts->headless});
  return 0;
}
