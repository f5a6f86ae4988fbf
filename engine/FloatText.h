#pragma once
// Floating-point numbers as text and back, as std::to_chars and std::from_chars do it: the
// shortest text that reads back to the same value ("0.1", "9999", "1e+32"). Where the standard
// library has no floating-point charconv (libc++ 14, the browser build's) the same text comes
// from printf and strtod.
#include <string>
#include <string_view>

namespace wl {

std::string ShortestText(float value);
std::string ShortestText(double value);
// The whole text as a number, in from_chars' general format (no leading blanks, no '+');
// false, leaving out unchanged, otherwise.
bool ParseNumber(std::string_view text, double& out);

// The printf and strtod way, built on every platform so it is checked against std::to_chars.
std::string ShortestTextViaPrintf(float value);
std::string ShortestTextViaPrintf(double value);
bool ParseNumberViaStrtod(std::string_view text, double& out);

}  // namespace wl
