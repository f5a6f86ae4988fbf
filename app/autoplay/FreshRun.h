#pragma once
// What a run that must repeat starts from: a new, empty save folder of its own (removed
// afterwards), nothing left in the process-wide services, and the shared generator seeded.
#include <cstdint>
#include <string>

// When none can be made, error says why and the data folder stays as it was: the run must not
// play on the player's own saves.
class TemporarySaveFolder {
 public:
  TemporarySaveFolder();
  ~TemporarySaveFolder();
  TemporarySaveFolder(const TemporarySaveFolder&) = delete;
  TemporarySaveFolder& operator=(const TemporarySaveFolder&) = delete;
  const std::string& path() const { return path_; }
  const std::string& error() const { return error_; }

 private:
  std::string path_;
  std::string error_;
};

// Whatever an earlier scene or run left in the process-wide services, as a scene switch
// clears it, plus the crowd simulator and the seeded generator.
void StartFromNothing(uint64_t seed);

// The console stays quiet while it lives; error lines are still counted by the sinks.
class SilentConsole {
 public:
  SilentConsole();
  ~SilentConsole();
  SilentConsole(const SilentConsole&) = delete;
  SilentConsole& operator=(const SilentConsole&) = delete;
};
