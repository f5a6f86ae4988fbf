#pragma once
// How many processors this process may run on: its affinity mask where the platform has one
// (a container or taskset can leave fewer than the machine has), else the hardware threads.
// A web page gets one: the browser build has no threads, so every pool runs on the caller.
namespace wl {
int AvailableProcessors();  // at least 1
}  // namespace wl
