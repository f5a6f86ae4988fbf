#include "engine/FloatText.h"

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace wl {
namespace {


template <class T>
T ReadBack(const char* text) {
  if constexpr (std::is_same_v<T, float>) return std::strtof(text, nullptr);
  else return std::strtod(text, nullptr);
}

// The fewest significant digits that read back to value, then the shorter of the plain and the
// exponent form (the plain one on a tie), as to_chars chooses.
template <class T>
std::string Shortest(T value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  char e[48];
  for (int digits = 1; digits <= std::numeric_limits<T>::max_digits10; ++digits) {
    std::snprintf(e, sizeof e, "%.*e", digits - 1, static_cast<double>(value));
    if (ReadBack<T>(e) == value) break;
  }
  // e is "[-]d[.ddd]e±XX": split into sign, digits and exponent.
  std::string_view s(e);
  std::string sign;
  if (s.front() == '-') {
    sign = "-";
    s.remove_prefix(1);
  }
  const size_t ePos = s.find('e');
  std::string digits;
  for (char c : s.substr(0, ePos))
    if (c != '.') digits += c;
  const int exponent = std::atoi(std::string(s.substr(ePos + 1)).c_str());
  const int n = static_cast<int>(digits.size());

  std::string scientific = sign;
  scientific += digits.front();
  if (n > 1) scientific.append(".").append(digits, 1);
  const int absExp = exponent < 0 ? -exponent : exponent;
  scientific += exponent < 0 ? "e-" : "e+";
  if (absExp < 10) scientific += '0';
  scientific += std::to_string(absExp);

  std::string plain = sign;
  if (exponent < 0) {
    plain.append("0.").append(static_cast<size_t>(-exponent - 1), '0').append(digits);
  } else if (exponent + 1 >= n) {
    // A whole number is written out exactly, not padded with zeros (as to_chars does).
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
    plain += whole;
  } else {
    const auto point = static_cast<size_t>(exponent + 1);
    plain.append(digits, 0, point).append(".").append(digits, point);
  }
  return plain.size() <= scientific.size() ? plain : scientific;
}

// libstdc++ says so when it has the floating-point overloads; libc++ 14 declares them deleted.
template <class T>
std::string Std(T value) {
#if defined(__cpp_lib_to_chars)
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
#else
  return Shortest(value);
#endif
}

}  // namespace

std::string ShortestText(float value) { return Std(value); }
std::string ShortestText(double value) { return Std(value); }
std::string ShortestTextViaPrintf(float value) { return Shortest(value); }
std::string ShortestTextViaPrintf(double value) { return Shortest(value); }

bool ParseNumberViaStrtod(std::string_view text, double& out) {
  if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t' || text.front() == '\n')
    return false;
  // strtod also reads hexadecimal, which the general format does not.
  const std::string_view body = text.front() == '-' ? text.substr(1) : text;
  if (body.size() > 1 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) return false;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || end == copy.c_str() || errno == ERANGE) return false;
  out = value;
  return true;
}

bool ParseNumber(std::string_view text, double& out) {
#if defined(__cpp_lib_to_chars)
  double value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) return false;
  out = value;
  return true;
#else
  return ParseNumberViaStrtod(text, out);
#endif
}

}  // namespace wl
