#pragma once
// Reads JSON text into wl::Json through the library's event parser: the same values, kinds and
// failures as its own reader, but nesting is bounded and a repeated key costs no scan of the
// earlier ones (its own reader is quadratic in the keys of an object).
#include <string>
#include <string_view>

#include "engine/Json.h"

class JsonReader {
 public:
  // false, with the reason and byte offset in error when given, for text that is not JSON.
  static bool Parse(std::string_view text, wl::Json& out, std::string* error = nullptr);

  // Reads a record; false for text that is not JSON or not the record's JSON.
  template <class T>
  static bool Read(std::string_view text, T& out, std::string* error = nullptr) {
    wl::Json document;
    if (!Parse(text, document, error)) return false;
    try {
      document.get_to(out);
      return true;
    } catch (const std::exception& e) {
      if (error) *error = e.what();
      return false;
    }
  }
};
