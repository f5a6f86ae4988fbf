#pragma once
// The query of the web page address the program was opened with ("autoplay=60&seed=1", without
// the '?'); empty for a program started from a command line. The platform folder the program
// links (engine/desktop or engine/web) defines it.
#include <string>

namespace wl {
std::string PageQuery();
}  // namespace wl
