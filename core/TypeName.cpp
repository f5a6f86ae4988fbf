/*
 * Turns the compiler's encoded type name into the readable one and cuts off its namespaces; a name
 * that cannot be decoded is kept as it is.
 */
#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace detail {

std::string DemangledName(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}

std::string UnqualifiedName(const std::string& qualified) {
  // The last "::" outside template brackets starts the plain name.
  int depth = 0;
  size_t start = 0;
  // In "ui::Box<a::B>" the first "::" sets start to 4; the inner one sits at depth 1 and is
  // ignored, leaving "Box<a::B>".
  for (size_t i = 0; i < qualified.size(); ++i) {
    char c = qualified[i];
    if (c == '<') ++depth;
    else if (c == '>') --depth;
    else if (depth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') start = i + 2;
  }
  return qualified.substr(start);
}

}  // namespace detail
