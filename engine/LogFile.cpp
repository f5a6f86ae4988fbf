/*
 * Shifts the logs of earlier runs up one number, opens a fresh file and registers a sink that
 * writes to it until destruction.
 */
#include "engine/LogFile.h"

#include <filesystem>

#include "engine/Log.h"

namespace wl {

std::string LogFile::PathOfRun(const std::string& folder, int run) {
  return folder + (run == 0 ? "/wulin.log" : "/wulin." + std::to_string(run) + ".log");
}

LogFile::LogFile(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::remove(PathOfRun(folder, kRunsKept - 1), ec);
  // Oldest first, so each target name is already free: 1 moves to 2, then 0 to 1.
  for (int run = kRunsKept - 2; run >= 0; --run) {
    if (fs::exists(PathOfRun(folder, run), ec)) fs::rename(PathOfRun(folder, run), PathOfRun(folder, run + 1), ec);
  }
  const std::string path = PathOfRun(folder, 0);
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    Log::Warning("No log file, lines go to the console only: " + path);
    return;
  }
  // Line by line, so a crash loses nothing that was logged before it.
  sink_ = Log::AddSink([file = file_](const LogLine& line) {
    std::fprintf(file, "%s%s\n", Log::Prefix(line.level), line.text.c_str());
    std::fflush(file);
  });
}

LogFile::~LogFile() {
  if (!file_) return;
  // The sink holds the file handle, so it must go before the file closes.
  Log::RemoveSink(sink_);
  std::fclose(file_);
}

}  // namespace wl
