#include "app/AppOptions.h"

#include <charconv>
#include <string_view>

namespace {
bool ParseInt(std::string_view s, int& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
}  // namespace

const char* AppUsage() {
  return "Usage: wulin [options]\n"
         "  --headless        run without a window\n"
         "  --frames N        stop after N frames\n"
         "  --scene NAME      start in scene NAME\n"
         "  --help            show this text\n";
}

std::optional<AppOptions> ParseAppOptions(int argc, char** argv, std::string& error) {
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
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
      o.help = true;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!ParseInt(v, o.frames) || o.frames < 0) {
        error = "--frames needs a whole number of frames, not '" + std::string(v) + "'";
        return std::nullopt;
      }
    } else if (a == "--scene") {
      if (!value(v)) return std::nullopt;
      o.scene = v;
    } else {
      error = "unknown option '" + std::string(a) + "'";
      return std::nullopt;
    }
  }
  return o;
}
