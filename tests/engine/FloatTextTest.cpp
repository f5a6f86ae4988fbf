/*
 * Holds the printf-based number formatting to the text std::to_chars gives, for float and double,
 * and runs two number parsers over one table. StdText supplies the reference; chosen edge values
 * come first, then random bit patterns. Infinity and NaN are compared with literal text instead.
 */
#include "engine/FloatText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

// to_chars writes no terminator, so the string is cut at the end pointer it returns.
template <class T>
std::string StdText(T v) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}

// The printf way (the browser build's) writes what std::to_chars writes.
TEST(FloatText, PrintfWayMatchesToCharsOnChosenValues) {
  for (float v : {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 1.2f, 9999.0f, 10000.0f, 1e32f, 1e-4f, 1e-5f, 123456.0f, 1234567.0f,
                  12345678.0f, 0.3f, 100.0f, 70.67f, 1.01f, 3.4028235e38f, 1.17549435e-38f, 1e-45f, 16777216.0f,
                  0.0001f, 0.001f, 1e21f, 1e22f}) {
    EXPECT_EQ(wl::ShortestTextViaPrintf(v), StdText(v)) << v;
    // The same value needs more digits once widened: 0.1f is "0.1" as a float but
    // "0.10000000149011612" as a double.
    EXPECT_EQ(wl::ShortestTextViaPrintf(static_cast<double>(v)), StdText(static_cast<double>(v))) << v;
  }
  for (double v : {0.1, 1.0 / 3, 2.0 / 3, 1e100, 1e-300, 5e-324, 1.7976931348623157e308, 123456789012345680.0, 0.5,
                   277.5, 9007199254740993.0}) {
    EXPECT_EQ(wl::ShortestTextViaPrintf(v), StdText(v)) << v;
  }
  EXPECT_EQ(wl::ShortestTextViaPrintf(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(wl::ShortestTextViaPrintf(-std::numeric_limits<double>::infinity()), "-inf");
  EXPECT_EQ(wl::ShortestTextViaPrintf(std::numeric_limits<float>::quiet_NaN()), "nan");
}

// Random bit patterns over the whole range, both widths.
TEST(FloatText, PrintfWayMatchesToCharsOnRandomValues) {
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 gen(42);
  int checked = 0;
  while (checked < 20000) {
    const uint64_t bits = gen();
    float f;
    const auto small = static_cast<uint32_t>(bits);
    std::memcpy(&f, &small, sizeof f);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    // A draw is dropped if either reading of its bits is infinite or NaN, so 20000 counts pairs
    // compared in both widths.
    if (!std::isfinite(f) || !std::isfinite(d)) continue;
    ASSERT_EQ(wl::ShortestTextViaPrintf(f), StdText(f)) << small;
    ASSERT_EQ(wl::ShortestTextViaPrintf(d), StdText(d)) << bits;
    ++checked;
  }
}

struct ParseCase {
  const char* text;
  bool ok;
  double value;
};

TEST(FloatText, BothParsersReadTheGeneralFormatOnly) {
  for (const ParseCase& c : {ParseCase{"60", true, 60}, ParseCase{"0.5", true, 0.5}, ParseCase{"-2.5e3", true, -2500},
                             ParseCase{"1e400", false, 0}, ParseCase{"", false, 0}, ParseCase{" 1", false, 0},
                             ParseCase{"+1", false, 0}, ParseCase{"1x", false, 0}, ParseCase{"0x10", false, 0},
                             ParseCase{"-", false, 0}}) {
    for (auto parse : {wl::ParseNumber, wl::ParseNumberViaStrtod}) {
      // No case has the value -7, so finding it afterwards proves that a failed parse left the
      // output alone.
      double out = -7;
      EXPECT_EQ(parse(c.text, out), c.ok) << c.text;
      EXPECT_EQ(out, c.ok ? c.value : -7) << c.text;
    }
  }
  double out = 0;
  // Kept out of the table because only the strtod parser is asked about infinity here.
  EXPECT_TRUE(wl::ParseNumberViaStrtod("inf", out));
  EXPECT_TRUE(std::isinf(out));
}

}  // namespace
