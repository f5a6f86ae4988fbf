/*
 * Runs a recorded session through the engine without a window and reports on it. RunReplay reads
 * and checks the file, and ReplaySession sets up seed, saves and screen, then steps the engine
 * once per recorded frame. ReplayBackend keeps its own position in the same frame list, so input
 * and delta time stay matched as long as each engine frame samples input once.
 */
#include "app/SessionReplay.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "app/SessionFile.h"
#include "app/autoplay/AutoplayStats.h"
#include "app/autoplay/FreshRun.h"
#include "engine/Backend.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/sdl/FocusHooks.h"

namespace {
// Feeds each frame's recorded input right after the input frame starts, as a window would.
class ReplayBackend : public wl::HeadlessBackend {
 public:
  // Holds a reference, so the frames must outlive this backend.
  explicit ReplayBackend(const std::vector<SessionFrame>& frames) : frames_(frames) {}
  void SampleInput() override {
    HeadlessBackend::SampleInput();
    // Past the last recorded frame there is simply no more input.
    if (frame_ >= frames_.size()) return;
    // Undoes the recorder's division: 300.5 units at scale 0.5 are 150.25 pixels again.
    const double scale = ReferenceScale(wl::Screen::width(), wl::Screen::height());
    for (const SessionEvent& e : frames_[frame_].events) {
      if (e.isFocus) {
        if (e.focused) wl::FocusHooks::FocusGained();
        else wl::FocusHooks::FocusLost();
        continue;
      }
      wl::InputEvent input = e.input;
      input.position = {static_cast<float>(input.position.x * scale), static_cast<float>(input.position.y * scale)};
      wl::Input::Feed(input);
    }
    ++frame_;
  }

 private:
  const std::vector<SessionFrame>& frames_;
  size_t frame_ = 0;
};
}  // namespace

AutoplaySummary ReplaySession(const SessionHeader& header, const std::vector<SessionFrame>& frames) {
  SilentConsole silent;
  TemporarySaveFolder saves;
  // Written before the scene loads, so the saves are in place when it starts. Names with a slash
  // are skipped, which keeps the files directly in the temporary folder.
  for (const auto& [file, text] : header.saves)
    if (file.find('/') == std::string::npos) wl::Device::WriteAllText(saves.path() + "/" + file, text);
  AutoplayStats stats;
  StartFromNothing(header.seed);
  wl::Screen::SetSize(header.width, header.height);
  auto& engine = wl::Engine::Get();
  engine.SetBackend(std::make_unique<ReplayBackend>(frames));

  // Stays 0 if the scene does not load, and the summary then reports no frames.
  uint64_t played = 0;
  if (wl::SceneManager::LoadScene(header.scene)) {
    for (const SessionFrame& frame : frames) {
      // The clock measures only how long the frame took, for the statistics; the engine itself
      // advances by the recorded delta time.
      const auto start = std::chrono::steady_clock::now();
      engine.Frame(frame.dt);
      stats.AfterFrame(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(), 0);
      ++played;
    }
  }
  const AutoplaySummary summary = stats.Summary(header.scene, header.seed, played);
  // The replay backend refers to the caller's frames, which may be gone soon after the return, so
  // a plain headless one takes its place.
  engine.SetBackend(std::make_unique<wl::HeadlessBackend>());
  return summary;
}

int RunReplay(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "wulin: cannot read the session %s\n", path.c_str());
    return 1;
  }
  SessionHeader header;
  std::vector<SessionFrame> frames;
  std::string error;
  if (!ReadSession(in, header, frames, error)) {
    std::fprintf(stderr, "wulin: %s: %s\n", path.c_str(), error.c_str());
    return 1;
  }
  // Checked here because ReplaySession would otherwise play nothing and still end in a summary and
  // exit code 0.
  if (!wl::SceneManager::Exists(header.scene)) {
    std::fprintf(stderr, "wulin: %s: line 1: unknown scene '%s'\n", path.c_str(), header.scene.c_str());
    return 1;
  }

  const AutoplaySummary summary = ReplaySession(header, frames);
  std::printf("%s\n", summary.ToJson().c_str());
  std::fflush(stdout);
  return 0;
}
