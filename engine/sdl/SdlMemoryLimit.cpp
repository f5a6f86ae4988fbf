#include "engine/sdl/SdlMemoryLimit.h"

#include <SDL.h>

namespace wl {
namespace {
// SDL's functions as they were: everything still comes from and goes back to them, so blocks
// made before or after the limit are freed as they were made.
SDL_malloc_func previousMalloc = nullptr;
SDL_calloc_func previousCalloc = nullptr;
SDL_realloc_func previousRealloc = nullptr;
SDL_free_func previousFree = nullptr;
size_t failFrom = 1;

void* LimitedMalloc(size_t size) { return size >= failFrom ? nullptr : previousMalloc(size); }
void* LimitedCalloc(size_t count, size_t size) {
  return size != 0 && count > (failFrom - 1) / size ? nullptr : previousCalloc(count, size);
}
void* LimitedRealloc(void* block, size_t size) { return size >= failFrom ? nullptr : previousRealloc(block, size); }
void PassedFree(void* block) { previousFree(block); }
}  // namespace

SdlMemoryLimit::SdlMemoryLimit(size_t from) {
  SDL_GetMemoryFunctions(&previousMalloc, &previousCalloc, &previousRealloc, &previousFree);
  failFrom = from > 0 ? from : 1;
  SDL_SetMemoryFunctions(LimitedMalloc, LimitedCalloc, LimitedRealloc, PassedFree);
}

SdlMemoryLimit::~SdlMemoryLimit() {
  SDL_SetMemoryFunctions(previousMalloc, previousCalloc, previousRealloc, previousFree);
}

}  // namespace wl
