/*
 * Reads the options of an autoplay run and drives that run through the main loop.
 * ParseAutoplayOptions looks through the arguments for --autoplay, then for help, and then checks
 * each option with its value, stopping at the first bad one. RunAutoplay hands the result and an
 * optional window to an AutoplayRun, whose Frame the loop calls and whose Finish yields the
 * summary. The JSON goes to stdout and messages go to stderr, so the output can be read by another
 * program.
 */
#include "app/Autoplay.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>

#include "app/AppOptions.h"
#include "app/autoplay/AutoplaySkills.h"
#include "content/StageLayout.h"
#include "engine/Backend.h"
#include "engine/FloatText.h"
#include "engine/MainLoop.h"
#include "engine/sdl/SdlBackend.h"

namespace {
// Accepts a number only if it fills the whole text, so "5s" fails.
template <class T>
bool ParseNumber(std::string_view s, T& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
// A plain function is preferred to a template for the same argument types, so a double comes here
// and other number types use from_chars above.
bool ParseNumber(std::string_view s, double& out) { return wl::ParseNumber(s, out); }

constexpr double kMostSeconds = 1'000'000;
constexpr int kMostEnemies = 100'000;
}  // namespace

const char* AutoplayUsage() {
  return "  --autoplay           let the bot play a stage and print a JSON summary line, with:\n"
         "    --seconds N        how long to play, at 60 frames a second (required): 1/60 to 1000000\n"
         "    --seed S           seed of every random draw (default 1)\n"
         "    --stage NAME       S1001, S1002 or S1003 (default)\n"
         "    --enemies K        target count of normal enemies, 0 to 100000 (default: the stage's)\n"
         "    --fill             spawn that many normal enemies at once at the start\n"
         "    --headless         no window (otherwise the run is shown at real speed)\n"
         "    --screenshot FILE  draw the last frame into the PNG FILE (a name ending in .png)\n"
         "    --size WxH         its size in pixels, each side 1 to 8192 (default 1920x1080)\n"
         "    --skills A,B,...   start with these skill books (growth-skill names) in use, in toolbar order\n"
         "    --effects on|off   hit flashes, death splashes, drop bobbing and the like (default on)\n"
         "    --frame-log FILE   write each frame's logic and drawing ms, state (playing, paused, fill,\n"
         "                       switch) and enemies alive and gained to the CSV FILE\n";
}

std::optional<AutoplayOptions> ParseAutoplayOptions(int argc, char** argv, std::string& error) {
  // Cleared first because an empty error beside an empty result tells the caller that this is no
  // autoplay command line.
  error.clear();
  bool autoplay = false;
  for (int i = 1; i < argc; ++i) autoplay = autoplay || std::string_view(argv[i]) == "--autoplay";
  if (!autoplay) return std::nullopt;

  AutoplayOptions o;
  bool secondsGiven = false;
  // Help gets a pass of its own before values are checked, so "--autoplay --help" works without
  // the required --seconds and even beside a bad option.
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
      return o;
    }
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--autoplay") continue;
    if (a == "--headless") {
      o.headless = true;
      continue;
    }
    if (a == "--fill") {
      o.fill = true;
      continue;
    }
    // From here on an option must have a value. A last argument without leading dashes cannot be
    // an option at all, hence the other message.
    if (i + 1 >= argc) {
      error = std::string(a) + (a.starts_with("--") ? " needs a value" : ": unknown option");
      return std::nullopt;
    }
    const std::string_view v = argv[++i];
    bool ok = true;
    // The order of the tests matters: llround has no defined result for infinity, NaN or huge
    // numbers, so those are excluded first. With frames of 1/60 s, 0.01 s is 0.6 of a frame and
    // rounds to 1, which is accepted; 0.008 s is 0.48 and rounds to 0, which is refused.
    if (a == "--seconds") {
      // from_chars takes "inf" and "nan"; at least one frame, at most the stated bound.
      ok = ParseNumber(v, o.seconds) && std::isfinite(o.seconds) && o.seconds <= kMostSeconds &&
           std::llround(o.seconds / kAutoplayFrameSeconds) >= 1;
      secondsGiven = true;
    } else if (a == "--seed") {
      ok = ParseNumber(v, o.seed);
    } else if (a == "--stage") {
      // Stored before it is looked up; a name without a layout makes ok false, and the whole
      // option set is then dropped.
      o.stage = v;
      ok = FindStageLayout(o.stage) != nullptr;
    } else if (a == "--enemies") {
      ok = ParseNumber(v, o.enemies) && o.enemies >= 0 && o.enemies <= kMostEnemies;
    } else if (a == "--screenshot") {
      o.screenshot = v;
      ok = IsPngFileName(v);
    } else if (a == "--size") {
      ok = ParseSize(v, o.shotWidth, o.shotHeight);
    } else if (a == "--effects") {
      // Any other word leaves effects false, but ok is false as well, so that value is never
      // returned.
      ok = v == "on" || v == "off";
      o.effects = v == "on";
    } else if (a == "--frame-log") {
      o.frameLog = v;
    } else if (a == "--skills") {
      o.skills = SplitSkillNames(std::string(v));
      ok = !o.skills.empty();
    } else {
      error = "unknown option '" + std::string(a) + "' with --autoplay";
      return std::nullopt;
    }
    if (!ok) {
      error = std::string(a) + " cannot take '" + std::string(v) + "'";
      return std::nullopt;
    }
  }
  if (!secondsGiven) {
    error = "--autoplay needs --seconds N";
    return std::nullopt;
  }
  return o;
}

int RunAutoplay(const AutoplayOptions& options) {
  // Stays null both for a headless run and when no window can be opened; the run below is built
  // the same way in both cases.
  std::unique_ptr<wl::Backend> window;
  if (!options.headless) {
    std::string error;
    window = wl::SdlBackend::Create({}, error);
    if (!window) std::fprintf(stderr, "wulin: no window (%s); playing headless\n", error.c_str());
  }
  // Held by the loop: in a web page it outlives this function.
  auto run = std::make_shared<AutoplayRun>(options, std::move(window));
  // Starts as a failure and becomes 0 only in the finished callback. It is shared rather than a
  // local int because the callback may run after this function has returned.
  auto code = std::make_shared<int>(1);
  // The loop's own delta time is ignored: Frame takes no argument.
  wl::RunMainLoop({.frame = [run](float) { return run->Frame(); },
                   .finished =
                       [run, code] {
                         const AutoplaySummary summary = run->Finish();
                         // A run that played some frames and then failed prints both its summary
                         // and its error, and the code is still 1.
                         if (summary.frames > 0) {
                           std::printf("%s\n", summary.ToJson().c_str());
                           std::fflush(stdout);
                         }
                         if (!summary.error.empty()) std::fprintf(stderr, "wulin: %s\n", summary.error.c_str());
                         *code = summary.error.empty() && summary.frames > 0 ? 0 : 1;
                       },
                   .realTime = run->realTime()});
  return *code;
}
