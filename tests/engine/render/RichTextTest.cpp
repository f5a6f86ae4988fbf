/*
 * Checks how colour markup is cut into runs, including malformed and unknown tags, which stay in
 * the text. Describe flattens the parsed runs into one string, so each table row compares text,
 * colours and run boundaries in a single equality.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "tests/support/EngineTest.h"

namespace wl {
namespace {

std::string Describe(std::string_view markup) {
  std::vector<TextRun> runs;
  RichText::Parse(markup, Color::white, runs);
  std::string out;
  for (auto& r : runs) {
    out.append("[").append(r.text).append("|");
    // The mask drops alpha, and red sits in the low byte, so a red "a" reads [a|255].
    out.append(std::to_string(r.color.ToRGBA8() & 0xFFFFFF)).append("]");
  }
  return out;
}
using RichTextTest = wl::test::EngineTest;

TEST_F(RichTextTest, SplitsMarkupIntoColouredRuns) {
  const std::string white = std::to_string(0xFFFFFF), red = std::to_string(0x0000FF), green = std::to_string(0x00FF00);
  struct Case {
    const char* markup;
    std::string runs;
  };
  // The nested row shows that a closing tag returns to the enclosing colour: c is red again, not
  // white.
  const Case cases[] = {
      {"plain", "[plain|" + white + "]"},
      {"<color=#FF0000>a</color>b", "[a|" + red + "][b|" + white + "]"},
      {"<color=red>a<color=#00FF00>b</color>c</color>", "[a|" + red + "][b|" + green + "][c|" + red + "]"},
      {"</color>x", "[</color>x|" + white + "]"},           // closing with nothing open is text
      {"<b>x</b>", "[<b>x</b>|" + white + "]"},             // unknown tags stay
      {"<color=nocolour>x", "[<color=nocolour>x|" + white + "]"},
      {"a<color=red", "[a<color=red|" + white + "]"},       // unterminated tag
      {"<color=\"red\">x</color>\n", "[x|" + red + "][\n|" + white + "]"},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(c.markup), c.runs) << c.markup;
}

}  // namespace
}  // namespace wl
