#pragma once
// The reversible scrambling of table and save text, part of the data format: the text is taken
// as UTF-16 code units, and the low byte of unit k is XORed with the low byte of key character
// k mod 15. High bytes stay as they are, so Chinese stays Chinese and the function is its own
// inverse. Input and output are UTF-8.
#include <string>
#include <string_view>

class TextScramble {
 public:
  // Shared by every table and save; changing it makes all existing files unreadable.
  static constexpr std::string_view kKey = "WULINJIANGHU715";

  // valid (when given) is cleared if the input was not well-formed UTF-8; such bytes pass
  // through unchanged.
  static std::string Apply(std::string_view utf8, bool* valid = nullptr);
};
