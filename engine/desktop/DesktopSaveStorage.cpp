// The data folder is on disk: each rename already put the save where it lasts.
#include "engine/SaveStorage.h"

namespace wl {
void FlushSaveStorage() {}
}  // namespace wl
