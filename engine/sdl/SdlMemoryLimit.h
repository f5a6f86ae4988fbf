#pragma once
// While one lives, SDL's own allocations from a size up fail, as when memory runs out: lets
// tests see the window's drawing cope with textures that cannot be made. One at a time.
#include <cstddef>

namespace wl {

class SdlMemoryLimit {
 public:
  explicit SdlMemoryLimit(size_t failFrom);
  ~SdlMemoryLimit();
  SdlMemoryLimit(const SdlMemoryLimit&) = delete;
  SdlMemoryLimit& operator=(const SdlMemoryLimit&) = delete;
};

}  // namespace wl
