#pragma once
// Three-level logging to the console and to any number of extra sinks (the log file, tests
// capturing lines). The console shows warnings and errors unless told otherwise; sinks get every line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  static const char* Prefix(LogLevel level);  // "[info] ", "[warn] ", "[error] "

  // The console sink can be silenced (autoplay prints one summary line).
  static void SetConsoleLevel(LogLevel minimum);
  static void SetConsoleEnabled(bool enabled);

  using Sink = std::function<void(const LogLine&)>;
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Collects every line written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  int Count(LogLevel level) const;
  bool Contains(std::string_view fragment, LogLevel level) const;
  bool Contains(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  int sink_;
};

}  // namespace wl
