#pragma once
// The plain name of a type as written in its declaration, without namespaces: panels are
// addressed by it and self-made scene managers are named after it.
#include <string>
#include <typeinfo>

namespace detail {
std::string DemangledName(const char* mangled);
std::string UnqualifiedName(const std::string& qualified);
}  // namespace detail

template <class T>
const std::string& TypeName() {
  static const std::string name = detail::UnqualifiedName(detail::DemangledName(typeid(T).name()));
  return name;
}
