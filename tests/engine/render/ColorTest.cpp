/*
 * Pins down how text becomes a color and how two colors blend. Parse reports bad text with an
 * empty optional, while FromHex returns a plain color and so needs a fallback to give instead.
 */
#include "engine/render/Color.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/EngineTest.h"

namespace wl {
namespace {
using ColorTest = wl::test::EngineTest;

TEST_F(ColorTest, ParsesHexAndNames) {
  struct Case {
    const char* text;
    std::optional<uint32_t> rgba;  // bytes R, G, B, A in memory
  };
  // Red sits in the lowest byte, so #FF2000 reads as 0xFF0020FF, with alpha FF when the text gives
  // none. A name must match as a whole, so "reddish" fails.
  const Case cases[] = {
      {"#FF2000", 0xFF0020FFu},   {"#12ff00", 0xFF00FF12u}, {"00E4FF", 0xFFFFE400u}, {"#FF000080", 0x800000FFu},
      {"red", 0xFF0000FFu},       {"Green", 0xFF008000u},   {"white", 0xFFFFFFFFu},  {"orange", 0xFF00A5FFu},
      {"#12345", std::nullopt},   {"#GG0000", std::nullopt}, {"reddish", std::nullopt}, {"", std::nullopt},
  };
  for (const Case& c : cases) {
    auto parsed = Color::Parse(c.text);
    ASSERT_EQ(parsed.has_value(), c.rgba.has_value()) << c.text;
    if (parsed) {
      EXPECT_EQ(parsed->ToRGBA8(), *c.rgba) << c.text;
    }
  }
}

TEST_F(ColorTest, FromHexFallsBackOnBadText) {
  EXPECT_EQ(Color::FromHex("#414141").ToRGBA8(), 0xFF414141u);
  EXPECT_EQ(Color::FromHex("nonsense", Color::red), Color::red);
}

TEST_F(ColorTest, LerpClampsAndMixesEveryChannel) {
  Color a{0, 0, 0, 1}, b{1, 0.5f, 0, 0};
  EXPECT_EQ(Color::Lerp(a, b, 0.5f), (Color{0.5f, 0.25f, 0, 0.5f}));
  EXPECT_EQ(Color::Lerp(a, b, 2), b);
  EXPECT_EQ(Color::Lerp(a, b, -1), a);
}

}  // namespace
}  // namespace wl
