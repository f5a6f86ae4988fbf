/*
 * Checks text at two levels: the layout, by reading glyph boxes, colours and atlas cells straight
 * from Text::Layout, and the drawn frame, by counting the coloured pixels a TextMesh leaves. Most
 * expectations are relations or ranges, because exact glyph sizes depend on the font installed.
 * The last test covers how that font is found, and changes an environment variable of the whole
 * process while it runs.
 */
#include "engine/render/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"

#include "engine/render/Font.h"
#include "engine/render/TextMesh.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/support/EngineTest.h"

namespace wl::test {
namespace {

class TextTest : public wl::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so a machine without a font gets
    // this message in place of many odd measurements.
    ASSERT_TRUE(Font::Default().ok()) << "no CJK font: install fonts-wqy-microhei or set WULIN_FONT";
  }
};

TextStyle Style(float size, TextAlignment alignment = TextAlignment::UpperLeft) {
  TextStyle s;
  s.size = size;
  s.alignment = alignment;
  return s;
}

// Counts pixels with any colour in them, ignoring alpha, so it is only meaningful over a black
// background. The right and bottom limits are exclusive, fractions are cut off, and parts of the
// rectangle outside the bitmap are skipped.
int InkedPixels(const Bitmap& f, Rect r) {
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
      if (x >= 0 && y >= 0 && x < f.width && y < f.height && (f.At(x, y) & 0xFFFFFF) != 0) ++n;
  return n;
}

TEST_F(TextTest, MeasuresLinesAndGrowsWithSize) {
  TextLayout one = Text::Layout("武林123", Style(20));
  EXPECT_EQ(one.lineCount, 1);
  EXPECT_GT(one.size.x, 20 * 2);  // two CJK characters are about an em each
  EXPECT_GT(one.size.y, 20 * 0.9f);
  TextLayout two = Text::Layout("武林\n123", Style(20));
  EXPECT_EQ(two.lineCount, 2);
  // The second line is as tall as the first although its characters differ, so height follows the
  // line count and not the glyphs.
  EXPECT_NEAR(two.size.y, one.size.y * 2, 1);
  TextLayout big = Text::Layout("武林123", Style(40));
  EXPECT_NEAR(big.size.x, one.size.x * 2, 4);
}

TEST_F(TextTest, TagsAreNotDrawnButColourTheirText) {
  TextLayout plain = Text::Layout("BJ99", Style(20));
  // The trailing line break must add neither a glyph nor width.
  TextLayout rich = Text::Layout("<color=#FF2000>BJ</color><color=#12FF00>99</color>\n", Style(20));
  ASSERT_EQ(rich.glyphs.size(), plain.glyphs.size());
  EXPECT_NEAR(rich.size.x, plain.size.x, 0.01f);
  EXPECT_EQ(rich.glyphs.front().color, Color::FromHex("#FF2000"));
  EXPECT_EQ(rich.glyphs.back().color, Color::FromHex("#12FF00"));
  TextStyle literal = Style(20);
  // With markup off, the tags are ordinary characters and each adds glyphs to the two of the text.
  literal.rich = false;
  EXPECT_GT(Text::Layout("<color=red>BJ</color>", literal).glyphs.size(), plain.glyphs.size());
}

TEST_F(TextTest, WrapsAtMaxWidthBetweenWordsAndBetweenChineseCharacters) {
  struct Case {
    const char* text;
    size_t unit;  // glyphs per unbreakable piece (spaces draw no glyph)
  };
  for (const Case c : {Case{"aaa bbb ccc ddd", 3}, Case{"武林高手天下无敌", 1}}) {
    TextStyle s = Style(20);
    // At size 20 about three Chinese characters fit in 70, so eight of them need several lines.
    s.maxWidth = 70;
    TextLayout l = Text::Layout(c.text, s);
    EXPECT_GE(l.lineCount, 2) << c.text;
    EXPECT_LE(l.size.x, s.maxWidth + 0.5f) << c.text;
    // Wrapping may move glyphs but must not lose or add one, which also keeps the index arithmetic
    // below valid.
    ASSERT_EQ(l.glyphs.size(), Text::Layout(c.text, Style(20)).glyphs.size()) << c.text;
    int lineStarts = 1;
    for (size_t i = 1; i < l.glyphs.size(); ++i)
      if (l.glyphs[i].rect.x < l.glyphs[i - 1].rect.x) {  // back to the left edge: a new line
        ++lineStarts;
        // In the first case the words hold glyphs 0-2, 3-5, 6-8 and 9-11, so a line may start only
        // at 3, 6 or 9. With a unit of 1 any index passes.
        EXPECT_EQ(i % c.unit, 0u) << c.text << ": a word was split at glyph " << i;
      }
    EXPECT_EQ(lineStarts, l.lineCount) << c.text;
  }
}

TEST_F(TextTest, AlignmentPlacesTheBoxAroundTheAnchor) {
  struct Case {
    TextAlignment alignment;
    float left, top;  // as fractions of the size: box left = -left * w, box top = top * h
  };
  // The anchor is the origin and y points up. UpperLeft therefore has its top at 0 and hangs
  // below, while LowerRight runs from -w to 0 across and has its top at h.
  const Case cases[] = {{TextAlignment::UpperLeft, 0, 0},     {TextAlignment::MiddleCenter, 0.5f, 0.5f},
                        {TextAlignment::LowerRight, 1, 1},    {TextAlignment::UpperCenter, 0.5f, 0},
                        {TextAlignment::MiddleRight, 1, 0.5f}};
  for (const Case& c : cases) {
    TextLayout l = Text::Layout("武林", Style(24, c.alignment));
    EXPECT_NEAR(l.bounds.x, -c.left * l.size.x, 1) << static_cast<int>(c.alignment);
    EXPECT_NEAR(l.bounds.yMax(), c.top * l.size.y, 1) << static_cast<int>(c.alignment);
    for (const GlyphQuad& g : l.glyphs) {
      // Ink may stick out of the measured box a little, hence the slack of 2 on either side.
      EXPECT_GE(g.rect.x, l.bounds.x - 2);
      EXPECT_LE(g.rect.xMax(), l.bounds.xMax() + 2);
    }
  }
}

TEST_F(TextTest, AWorldLabelInksChineseGlyphsInsideItsBoxOnly) {
  MakeCamera(Color::black);
  GameObject* g = GameObject::Create("Label");
  g->transform().SetPosition({-4, 1});
  auto* label = g->AddComponent<TextMesh>();
  label->SetText("武林");
  label->characterSize = 3;  // 30 pixels
  Bitmap f = Frame();
  Rect box;
  ASSERT_TRUE(label->WorldBounds(box));
  Vec2 lo = PixelOf({box.x, box.y}), hi = PixelOf({box.xMax(), box.yMax()});
  Rect pixels{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  const int inside = InkedPixels(f, pixels);
  EXPECT_GT(inside, 100);  // two dense characters of 30 pixels
  // The whole frame holds no more ink than the box does, so nothing was drawn outside it.
  EXPECT_EQ(InkedPixels(f, {0, 0, kW, kH}), inside);
  // Each character leaves ink of its own: the left and right halves both have some.
  EXPECT_GT(InkedPixels(f, {pixels.x, pixels.y, pixels.w / 2, pixels.h}), 40);
  EXPECT_GT(InkedPixels(f, {pixels.x + pixels.w / 2, pixels.y, pixels.w / 2, pixels.h}), 40);
}

TEST_F(TextTest, RichColoursReachThePixels) {
  MakeCamera(Color::black);
  auto* label = GameObject::Create("Label")->AddComponent<TextMesh>();
  // The halves compared below need the border between the second and third character to fall on
  // the middle of the frame, so this relies on the label being centred on its object.
  label->SetText("<color=red>国国</color><color=green>国国</color>");
  label->characterSize = 2.5f;
  Bitmap f = Frame();
  int redLeft = 0, greenLeft = 0, redRight = 0, greenRight = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      Rgb p = RgbAt(f, x, y);
      // Faint pixels at the glyph edges may match neither test. The gap between the thresholds
      // keeps one pixel from counting as both.
      bool red = p.r > 150 && p.g < 60, green = p.g > 60 && p.r < 40;
      (x < kW / 2 ? redLeft : redRight) += red;
      (x < kW / 2 ? greenLeft : greenRight) += green;
    }
  EXPECT_GT(redLeft, 50);
  EXPECT_GT(greenRight, 50);
  EXPECT_EQ(redRight, 0);
  EXPECT_EQ(greenLeft, 0);
}

TEST_F(TextTest, NumbersThatChangeReuseTheirGlyphs) {
  TextLayout a = Text::Layout("12345", Style(18));
  TextLayout b = Text::Layout("54321", Style(18));
  ASSERT_EQ(a.glyphs.size(), 5u);
  ASSERT_EQ(b.glyphs.size(), 5u);
  // The "1" is first in one string and last in the other, so its cell cannot depend on its
  // position.
  EXPECT_EQ(a.glyphs[0].page, b.glyphs[4].page);
  EXPECT_EQ(a.glyphs[0].uv, b.glyphs[4].uv);  // the same atlas cell for "1"
}

// Labels of different sizes drawn one after another then go out in one batch.
TEST_F(TextTest, GlyphsOfEverySizeShareTheFontsPages) {
  // The smallest size is laid out first and sets the page the larger ones must share.
  const Texture* page = Text::Layout("武", Style(12)).glyphs.at(0).page;
  for (float size : {20.0f, 40.0f, 100.0f}) {
    TextLayout layout = Text::Layout("武林8", Style(size));
    ASSERT_EQ(layout.glyphs.size(), 3u);
    for (const GlyphQuad& g : layout.glyphs) EXPECT_EQ(g.page, page) << size;
  }
}

TEST_F(TextTest, WulinFontChoosesTheFaceAndANameThatIsNoFileIsReported) {
  const char* before = std::getenv("WULIN_FONT");
  // Copied at once, because the pointer from getenv may not outlive the setenv and unsetenv calls
  // below.
  const std::string saved = before ? before : "";
  ::unsetenv("WULIN_FONT");
  std::string found;
  int index = 0;
  // With the variable unset this finds the machine's own default. It serves as the file to copy
  // and as the answer expected from the fallback later.
  ASSERT_TRUE(Font::FindDefaultFontFile(found, index));
  ScratchFolder folder;
  // Same contents under another path, so getting this path back proves that the variable made the
  // choice.
  const std::filesystem::path copy = folder.File("wulin_font_test.ttc");
  std::filesystem::copy_file(found, copy);
  ::setenv("WULIN_FONT", copy.c_str(), 1);
  std::string chosen;
  EXPECT_TRUE(Font::FindDefaultFontFile(chosen, index));
  EXPECT_EQ(chosen, copy.string());
  EXPECT_TRUE(Font(chosen, index).ok());
  ::setenv("WULIN_FONT", "/nonexistent/字体.ttf", 1);
  LogCapture log;
  EXPECT_TRUE(Font::FindDefaultFontFile(chosen, index));  // falls back to fontconfig
  EXPECT_EQ(chosen, found);
  EXPECT_TRUE(log.Contains("WULIN_FONT", LogLevel::Error));
  if (saved.empty()) ::unsetenv("WULIN_FONT");
  else ::setenv("WULIN_FONT", saved.c_str(), 1);
}

}  // namespace
}  // namespace wl::test
