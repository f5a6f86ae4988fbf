#pragma once
// Writes wl::Json as compact text the general parser reads back to the same values, faster than
// its own writer: every save of a full bag goes through here. Floats are written shortest and
// always look like floats ("1.0"); a float that is not finite is written as null, and text that
// is not UTF-8 has its bad bytes replaced by U+FFFD, both as the general writer does.
#include <string>

#include "engine/Json.h"

class JsonWriter {
 public:
  static std::string Write(const wl::Json& value);
};
