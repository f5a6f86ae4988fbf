#include "engine/Assert.h"

#include <cstdlib>

#include "engine/Log.h"

namespace wl {

void AssertFailed(const char* what, const char* file, int line) {
  // Through the log, so the line also reaches the log file before the abort.
  Log::Error(std::string("Check failed: ") + what + " (" + file + ":" + std::to_string(line) + ")");
  std::abort();
}

}  // namespace wl
