// A desktop program takes its options from the command line, not from a page address.
#include "engine/PageQuery.h"

namespace wl {
std::string PageQuery() { return {}; }
}  // namespace wl
