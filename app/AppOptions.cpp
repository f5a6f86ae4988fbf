/*
 * Turns the command line of a normal run into an AppOptions, or into one error message.
 * ParseAppOptions makes a single pass over the arguments, storing each value as it is met, and
 * then checks the combinations that depend on more than one option. A repeated option overwrites
 * the earlier value. IsPngFileName and ParseSize are public because the autoplay command line
 * applies the same rules.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <string_view>

namespace {
// Succeeds when the number uses up the whole text, so "12x" and an empty string are refused, and
// so is a value too big for int. A minus sign is accepted, so callers check the range themselves.
// On "12x" out has already become 12, which is why it must not be used after a false.
bool ParseInt(std::string_view s, int& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

bool ParseLogLevel(std::string_view s, wl::LogLevel& level) {
  if (s == "info") level = wl::LogLevel::Info;
  else if (s == "warning") level = wl::LogLevel::Warning;
  else if (s == "error") level = wl::LogLevel::Error;
  else return false;
  return true;
}

}  // namespace

// The name needs at least one character before the extension, so ".png" alone is refused. For
// "A.PNG" the tail is ".PNG".
bool IsPngFileName(std::string_view s) {
  constexpr std::string_view kExt = ".png";
  if (s.size() <= kExt.size()) return false;
  std::string_view tail = s.substr(s.size() - kExt.size());
  // Setting bit 0x20 turns an ASCII capital into its small letter ('P' 0x50 becomes 'p' 0x70) and
  // leaves '.' (0x2E) as it is, because that bit is already set there.
  for (size_t i = 0; i < kExt.size(); ++i)
    if ((tail[i] | 0x20) != kExt[i]) return false;
  return true;
}

// Splits at the first small 'x': "1920x1080" gives 1920 and 1080, while "1920x1080x2" fails
// because "1080x2" is not a whole number. Both outputs may have been overwritten when it returns
// false.
bool ParseSize(std::string_view s, int& w, int& h) {
  size_t x = s.find('x');
  if (x == std::string_view::npos) return false;
  return ParseInt(s.substr(0, x), w) && ParseInt(s.substr(x + 1), h) && w > 0 && h > 0 && w <= kMostPixelsASide && h <= kMostPixelsASide;
}


const char* AppUsage() {
  return "Usage: wulin [options]\n"
         "  --headless           run without a window; without --frames it runs until SIGINT or SIGTERM,\n"
         "                       which (as in a window) saves and exits 0\n"
         "  --frames N           stop after N frames\n"
         "  --scene NAME         start in scene NAME\n"
         "  --screenshot FILE    draw frame N (--frames, default 1) into the PNG FILE, without a display\n"
         "  --size WxH           screenshot size in pixels, each side 1 to 8192 (default 1920x1080)\n"
         "  --enemies K          target count of normal enemies on the stage (default: the stage's)\n"
         "  --fill               spawn that many normal enemies at once at the start\n"
         "  --log-level LEVEL    lowest level shown on the console: info, warning (default) or error;\n"
         "                       every line also goes to wulin.log in the data folder\n"
         "  --seed S             seed of every random draw (default: from the clock)\n"
         "  --record FILE        write the session played in the window to FILE (JSON lines)\n"
         "  --replay FILE        play a recorded session back headless and print its summary\n"
         "  --help               show this text\n";
}

std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error) {
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Takes the next argument as the value and moves i past it, so the loop does not read it again
    // as an option. A value that itself starts with "--" is accepted as it stands.
    auto value = [&](std::string_view& v) {
      if (i + 1 >= argc) {
        error = std::string(a) + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string_view v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after --help, so a bad option later on the line still makes the call fail.
      o.help = true;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      // Refusing negatives keeps the default -1 ("run until quit") out of reach of the command
      // line; 0 passes here and is refused below only together with --screenshot.
      if (!ParseInt(v, o.frames) || o.frames < 0) {
        error = "--frames needs a whole number of frames, not '" + std::string(v) + "'";
        return std::nullopt;
      }
    } else if (a == "--scene") {
      if (!value(v)) return std::nullopt;
      o.scene = v;
    } else if (a == "--screenshot") {
      if (!value(v)) return std::nullopt;
      if (!IsPngFileName(v)) {
        error = "--screenshot needs a file name ending in .png, not '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.screenshot = v;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      uint64_t seed = 0;
      // Parsed as unsigned 64-bit, so "-1" is refused rather than wrapped. The optional is set
      // only after success and otherwise stays empty, meaning a seed from the clock.
      auto r = std::from_chars(v.data(), v.data() + v.size(), seed);
      if (r.ec != std::errc{} || r.ptr != v.data() + v.size()) {
        error = "--seed needs a whole number, not '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.seed = seed;
    } else if (a == "--record" || a == "--replay") {
      if (!value(v)) return std::nullopt;
      (a == "--record" ? o.record : o.replay) = v;
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      if (!ParseSize(v, o.width, o.height)) {
        error = "--size needs WIDTHxHEIGHT in pixels, such as 1920x1080, not '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.sizeGiven = true;
    } else if (a == "--enemies") {
      if (!value(v)) return std::nullopt;
      if (!ParseInt(v, o.enemies) || o.enemies < 0) {
        error = "--enemies needs a whole number of enemies, not '" + std::string(v) + "'";
        return std::nullopt;
      }
    } else if (a == "--fill") {
      o.fill = true;
    } else if (a == "--log-level") {
      if (!value(v)) return std::nullopt;
      if (!ParseLogLevel(v, o.consoleLevel)) {
        error = "--log-level needs info, warning or error, not '" + std::string(v) + "'";
        return std::nullopt;
      }
    } else {
      error = "unknown option '" + std::string(a) + "'";
      return std::nullopt;
    }
  }
  // These checks wait until the loop is done so that the order of the options does not matter.
  if (!o.record.empty() && (o.headless || !o.replay.empty() || !o.screenshot.empty())) {
    error = "--record records a session in a window; it does not go with --headless, --replay or --screenshot";
    return std::nullopt;
  }
  // Width and height have defaults, so their values cannot tell whether --size was typed;
  // sizeGiven can.
  if (o.sizeGiven && o.screenshot.empty()) {
    error = "--size only applies to --screenshot";
    return std::nullopt;
  }
  // The default of -1 passes, since a screenshot without --frames takes frame 1.
  if (!o.screenshot.empty() && o.frames == 0) {
    error = "--screenshot needs at least one frame (--frames 1 or more)";
    return std::nullopt;
  }
  return o;
}
