/*
 * Scrambling is checked here from the outside, as an XOR of UTF-16 code units with a repeating
 * key: texts go in as UTF-8, and Units splits input and result into code units so they can be
 * compared one by one. The parameterised test puts the same demands on every entry of kTexts, from
 * the empty text to a long one. The plain tests pin the order of the key characters, the report on
 * malformed bytes and the route through JsonMgr.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/JsonMgr.h"
#include "data/TextScramble.h"

namespace {

// UTF-16 code units of a UTF-8 text, to look at the bytes the scrambling works on.
std::u16string Units(const std::string& s) {
  // Needs well-formed UTF-8: the lead byte alone decides the length, and the bytes after it are
  // read unchecked.
  std::u16string out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    // For E4 B8 80, extra is 2, the mask 0x0F leaves 4, and two rounds of six bits give 0x4E00.
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += extra + 1;
    if (cp < 0x10000) {
      out += static_cast<char16_t>(cp);
    } else {
      // U+1F5E1 less 0x10000 is 0xF5E1, which becomes the pair 0xD83D, 0xDDE1.
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
  }
  return out;
}

struct TextCase {
  // Ends up in the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::string text;
};
// GoogleTest finds this by argument type and prints the name instead of the whole text.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

const std::vector<TextCase> kTexts = {
    {"Empty", ""},
    {"AsciiJson", "{\"Lv_\":1,\"name_\":\"NAME\"}"},
    {"Chinese", "强身健体，每级气血上限+15。"},
    {"MixedJson", "{\"name_str\":\"1★普通卓越\",\"type物品类型_str\":\"剑\",\"CZ成长加成\":0.55}"},
    {"KeyCharacters", "WULINJIANGHU715 equals the key, so some characters become U+0000"},
    {"AstralAndLatin1", "emoji outside the basic plane: \xF0\x9F\x97\xA1\xF0\x9F\x8F\xAF and a middle dot \xC2\xB7"},
    {"Long", std::string(1000, 'x') + "末尾"},
};

class TextScrambleTest : public ::testing::TestWithParam<TextCase> {};

}  // namespace

TEST_P(TextScrambleTest, IsItsOwnInverseAndKeepsHighBytes) {
  const std::string& text = GetParam().text;
  bool wellFormed = false;
  const std::string scrambled = TextScramble::Apply(text, &wellFormed);
  EXPECT_TRUE(wellFormed);
  EXPECT_EQ(TextScramble::Apply(scrambled), text);

  const std::u16string in = Units(text), out = Units(scrambled);
  ASSERT_EQ(in.size(), out.size());
  size_t changed = 0;
  // A kept high byte means surrogates stay surrogates, so pairs survive the trip back to UTF-8.
  for (size_t k = 0; k < in.size(); ++k) {
    EXPECT_EQ(in[k] >> 8, out[k] >> 8) << "high byte of unit " << k;
    changed += in[k] != out[k];
  }
  // The empty text has no unit to change, and 0 > 0 would fail.
  if (!text.empty()) {
    EXPECT_GT(changed, in.size() / 2) << "the text should not stay readable";
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextScrambleTest, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextScramble, UsesTheKeyCharactersInTurnOnePerCodeUnit) {
  const std::string key(TextScramble::kKey);
  // U+0000 XOR key = key: 31 units show the key twice and then its first character again.
  EXPECT_EQ(TextScramble::Apply(std::string(31, '\0')), key + key + key[0]);
  // A Chinese character counts as one unit, an astral one as two.
  const std::u16string out = Units(TextScramble::Apply("一\xF0\x9F\x97\xA1一"));
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0], 0x4E00 ^ key[0]);
  // The astral character uses up key[1] and key[2], which leaves key[3] for the last unit.
  EXPECT_EQ(out[3], 0x4E00 ^ key[3]);
}

TEST(TextScramble, ReportsTextThatIsNotUtf8) {
  // In turn: bytes that never occur in UTF-8, a three-byte sequence cut short, an overlong slash
  // and an encoded surrogate.
  for (const std::string bad : {"\xFF\xFE", "abc\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80"}) {
    bool wellFormed = true;
    const std::string scrambled = TextScramble::Apply(bad, &wellFormed);
    EXPECT_FALSE(wellFormed) << bad;
    EXPECT_EQ(TextScramble::Apply(scrambled), bad) << "still its own inverse";
  }
}

TEST(TextScramble, JsonMgrPassesEveryTextThroughIt) {
  auto& json = JsonMgr::GetInstance();
  const std::string text = "{\"名字\":\"强身健体\"}";
  EXPECT_EQ(json.Json加密判断(text), TextScramble::Apply(text));
  EXPECT_EQ(json.JMJson加密解密(json.Json加密判断(text)), text);
}
