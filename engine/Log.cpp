/*
 * Sends each log line first to the console, if that is on and the level is high enough, then to
 * every registered sink whatever the level. Settings and sinks sit in one shared state, built on
 * first use so that logging also works from another file's static initialiser. LogCapture is
 * itself a sink from construction to destruction.
 */
#include "engine/Log.h"

#include <cstdio>
#include <map>

namespace wl {
namespace {
struct LogState {
  LogLevel consoleMin = LogLevel::Warning;
  bool consoleOn = true;
  int nextSink = 1;
  std::map<int, Log::Sink> sinks;
};
LogState& State() {
  static LogState s;
  return s;
}
}  // namespace

const char* Log::Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warn] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  if (s.consoleOn && level >= s.consoleMin) {
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    std::fprintf(out, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  if (s.sinks.empty()) return;
  LogLine line{level, std::string(text)};
  // Sinks run in the order they were added; one that removed itself here would invalidate the
  // loop's iterator.
  for (auto& [id, sink] : s.sinks) sink(line);
}

void Log::SetConsoleLevel(LogLevel minimum) { State().consoleMin = minimum; }
void Log::SetConsoleEnabled(bool enabled) { State().consoleOn = enabled; }

int Log::AddSink(Sink sink) {
  auto& s = State();
  // Ids count up from 1 and are not reused, so a stale id cannot remove a later sink.
  int id = s.nextSink++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

LogCapture::LogCapture() : sink_(Log::AddSink([this](const LogLine& l) { lines_.push_back(l); })) {}
LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (auto& l : lines_) n += l.level == level;
  return n;
}

bool LogCapture::Contains(std::string_view fragment, LogLevel level) const {
  for (auto& l : lines_)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace wl
