// The data folder is an IndexedDB mount (WebStorage.js): a save is kept once it is flushed
// there, which runs in the background while the game plays on.
#include <emscripten.h>

#include "engine/SaveStorage.h"

namespace wl {

void FlushSaveStorage() {
  EM_ASM({
    if (Module.wulinFlushSaves) Module.wulinFlushSaves();
  });
}

}  // namespace wl
