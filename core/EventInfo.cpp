/*
 * Joins readable type names into one bracketed kind string.
 */
#include "core/EventInfo.h"

#include "core/TypeName.h"

std::string EventKindName(std::initializer_list<const char*> mangledArgumentTypes) {
  std::string kind = "(";
  for (const char* type : mangledArgumentTypes) {
    // Only the bracket so far means no comma yet; no types give "()".
    if (kind.size() > 1) kind += ", ";
    kind += detail::DemangledName(type);
  }
  return kind + ")";
}
