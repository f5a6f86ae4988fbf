// Line breaking on a table of sentences: Chinese breaks between characters but keeps closing
// punctuation off a line start and opening punctuation off a line end; words stay whole.
#include "engine/render/LineBreak.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wl::test {
namespace {

// Lines of `text` at a width, with Chinese one unit wide and ASCII half a unit.
std::vector<std::u32string> Break(const std::u32string& text, float width) {
  std::vector<float> advances;
  for (char32_t c : text) advances.push_back(c < 0x80 ? 0.5f : 1.0f);
  std::vector<size_t> starts;
  LineBreak::Lines(text, advances, width, starts);
  std::vector<std::u32string> lines;
  size_t from = 0;
  for (size_t at : starts) {
    lines.push_back(text.substr(from, at - from));
    from = at;
  }
  lines.push_back(text.substr(from));
  return lines;
}

std::string Utf8(const std::u32string& s) {
  std::string out;
  const auto put = [&out](unsigned v) { out.push_back(static_cast<char>(v)); };
  for (char32_t c : s) {
    if (c < 0x80) {
      put(c);
    } else if (c < 0x800) {
      put(0xC0 | c >> 6);
      put(0x80 | (c & 0x3F));
    } else {
      put(0xE0 | c >> 12);
      put(0x80 | (c >> 6 & 0x3F));
      put(0x80 | (c & 0x3F));
    }
  }
  return out;
}

TEST(LineBreakTest, BreaksSentencesByChineseRules) {
  struct Case {
    std::u32string text;
    float width;
    std::vector<std::u32string> lines;
  };
  const Case cases[] = {
      // The comma would start a line: the character before it moves down with it.
      {U"武林高手，天下无敌。", 4, {U"武林高", U"手，天下", U"无敌。"}},
      // The full stop would start a line.
      {U"功勋点不足。", 5, {U"功勋点不", U"足。"}},
      // An opening bracket or quote never ends a line; it goes down with what it opens.
      {U"获得装备（橙色）一件", 5, {U"获得装备", U"（橙色）一", U"件"}},
      {U"他说：“快走！”", 4, {U"他说：", U"“快", U"走！”"}},
      // Two closing marks in a row go down together with the character before them.
      {U"真的吗？！好", 3, {U"真的", U"吗？！", U"好"}},
      // Words and numbers stay whole; a space that overflows ends the line.
      {U"aaa bbb ccc", 2, {U"aaa ", U"bbb ", U"ccc"}},
      {U"等级12345上限", 4, {U"等级", U"12345上", U"限"}},
      {U"lv:99", 1, {U"lv:", U"99"}},  // no break allowed: cut, but not before ":"
      // An explicit line end, and no wrapping at all without a width.
      {U"第一行\n第二行", 0, {U"第一行\n", U"第二行"}},
      {U"不换行的一句很长的话。", 0, {U"不换行的一句很长的话。"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::u32string> got = Break(c.text, c.width);
    std::string shown;
    for (const auto& l : got) shown.append("[").append(Utf8(l)).append("]");
    EXPECT_EQ(got, c.lines) << Utf8(c.text) << " -> " << shown;
    for (size_t i = 1; i < got.size(); ++i) EXPECT_FALSE(LineBreak::NoLineStart(got[i].front())) << shown;
  }
}

}  // namespace
}  // namespace wl::test
