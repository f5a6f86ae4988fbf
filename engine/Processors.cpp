/*
 * Counts usable processors; on Linux, a failed affinity query falls back to hardware threads.
 */
#include "engine/Processors.h"

#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace wl {

int AvailableProcessors() {
#if defined(__EMSCRIPTEN__)
  return 1;
#else
#if defined(__linux__)
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
  // hardware_concurrency may return 0 for an unknown count, hence the floor.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
#endif
}

}  // namespace wl
