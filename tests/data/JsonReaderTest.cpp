/*
 * Holds JsonReader to the verdict and value of wl::Json::parse over a fixed list of texts,
 * randomly damaged saves and an object full of repeated keys. A text goes through both parsers,
 * and acceptance and dumped value must match. The last two tests cover what that comparison leaves
 * out: the nesting limit, and reading straight into a record with an error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameDateMgr.h"
#include "data/JsonReader.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "items/ItemMgr.h"

namespace {

// The general parser's verdict and value, the reference the fast reader must match.
struct Verdict {
  // A refusal keeps these defaults, so two refusals compare equal whatever reason either parser
  // had.
  bool ok = false;
  std::string value;  // dump of the value, which also shows its kind (1 and 1.0 differ)
};
Verdict General(const std::string& text) {
  try {
    return {true, wl::Json::parse(text).dump()};
  } catch (const std::exception&) {
    return {};
  }
}
Verdict Fast(const std::string& text) {
  wl::Json j;
  if (!JsonReader::Parse(text, j)) return {};
  return {true, j.dump()};
}

void ExpectSameAsTheGeneralParser(const std::string& text) {
  const Verdict general = General(text), fast = Fast(text);
  EXPECT_EQ(fast.ok, general.ok) << text;
  EXPECT_EQ(fast.value, general.value) << text;
}

// Integers are tried at the 64-bit limits and one step beyond. 1e50 is refused while 1e-50 is
// accepted: too large is an error, too small is not. The text with a zero byte gives its length,
// 7, because a plain C string would end after "[1,".
const std::vector<std::string> kTexts = {
    // Accepted.
    "{}",
    "[]",
    "0",
    "-0",
    "1",
    "-1",
    "3.25",
    "-0.0",
    "1e3",
    "1E-3",
    "2.5e+2",
    "1e-50",
    "0.1",
    "100000000000",
    "18446744073709551615",
    "18446744073709551616",
    "-9223372036854775808",
    "-9223372036854775809",
    "true",
    "false",
    "null",
    "\"\"",
    "\"强身健体\"",
    "\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"",
    "\"\\u0041\\u00e9\\u4e00\"",
    "\"\\ud83d\\udde1\"",
    "\"\\u0000\"",
    " \t\r\n{ \"a\" : [ 1 , 2 ] } \n",
    "\xEF\xBB\xBF{\"bom\":1}",
    "{\"a\":1,\"b\":{\"c\":[true,null,\"x\"]},\"a\":2}",
    "[[[[[]]]]]",
    "{\"\":0}",
    "\"\x7F\"",
    "{\"名字\":\"卓越\",\"Lv_\":1.5,\"list\":[{\"id\":1},{\"id\":-2}]}",
    // Refused.
    "",
    " ",
    "{",
    "}",
    "[1,]",
    "[,1]",
    "{\"a\":1,}",
    "{\"a\" 1}",
    "{a:1}",
    "{\"a\":1 \"b\":2}",
    "01",
    "-",
    "1.",
    ".5",
    "+1",
    "1e",
    "1e+",
    "0x10",
    "1e50",
    "-1e50",
    "NaN",
    "Infinity",
    "tru",
    "truex",
    "nul",
    "[1] [2]",
    "\"abc",
    "\"a\nb\"",
    "\"\\x\"",
    "\"\\u12\"",
    "\"\\u12g4\"",
    "\"\\ud800\"",
    "\"\\udc00\"",
    "\"\\ud800\\u0041\"",
    "\"\xFF\"",
    "\"\xC0\xAF\"",
    "\"\xED\xA0\x80\"",
    "\"\xF5\x80\x80\x80\"",
    "\"\xE4\xB8\"",
    "\xE4\xB8\x80",
    std::string("[1,\0 2]", 7),
    "// no comments\n{}",
    "{\"a\":1}}",
    "[\"unterminated\"",
};

}  // namespace

TEST(JsonReader, ReadsWhatTheGeneralParserReadsAndRefusesWhatItRefuses) {
  for (const auto& text : kTexts) ExpectSameAsTheGeneralParser(text);
}

TEST(JsonReader, AgreesOnDamagedSaves) {
  // A fixed seed repeats the same saves and edits on each run, so a failure can be reproduced.
  wl::Random::Seed(99);
  Playerinfo玩家拥有的物品信息 owned;
  for (int i = 0; i < 20; ++i)
    owned.list_BagZBinfo背包装备信息.push_back(ItemMgr::GetInstance().Add生成装备信息forLv(i * 7, i % 2));
  const std::string save = wl::ToJsonText(owned) + wl::ToJsonText(Playerinfo{});
  const std::string alphabet = "{}[]\":,.-+eE0123456789 \\u\"tfn\xE4\xB8\x80\xFF";
  for (int round = 0; round < 3000; ++round) {
    // Starts at half of the two joined documents and adds 0 to 780 bytes in steps of 20, so the
    // cut falls in varying places.
    std::string text = save.substr(0, save.size() / 2 + static_cast<size_t>(wl::Random::Range(0, 40)) * 20);
    // Every third round takes a whole save instead. With 0 to 3 edits it often stays valid, which
    // tests agreement on accepted text too.
    if (round % 3 == 0) text = wl::ToJsonText(owned);
    const int edits = wl::Random::Range(0, 4);
    for (int e = 0; e < edits; ++e) {
      const auto at = static_cast<size_t>(wl::Random::Range(0, static_cast<int>(text.size())));
      const char c = alphabet[static_cast<size_t>(wl::Random::Range(0, static_cast<int>(alphabet.size())))];
      switch (wl::Random::Range(0, 3)) {
        case 0: text[at] = c; break;
        case 1: text.insert(at, 1, c); break;
        default: text.erase(at, 1); break;
      }
    }
    ExpectSameAsTheGeneralParser(text);
    // Stops at the first disagreement, since the message prints the entire text.
    if (HasFailure()) break;
  }
}

TEST(JsonReader, RepeatedKeysInLargeObjectsKeepTheirFirstPlaceAndTakeTheLastValue) {
  // Past the size where repeated keys are found by a hash index instead of a scan.
  std::string text = "{";
  // 300 entries over 200 names: 键0 gets 0 and later 200, while 键199 appears once with 199.
  // Together with "inner" that leaves 201 keys.
  for (int k = 0; k < 300; ++k) text += "\"键" + std::to_string(k % 200) + "\":" + std::to_string(k) + ",";
  text += "\"inner\":{\"a\":1,\"a\":2}}";
  ExpectSameAsTheGeneralParser(text);
  wl::Json j;
  ASSERT_TRUE(JsonReader::Parse(text, j));
  EXPECT_EQ(j.size(), 201u);
  EXPECT_EQ(j.begin().key(), "键0");
  EXPECT_EQ(j["键0"], 200);
  EXPECT_EQ(j["键199"], 199);
  EXPECT_EQ(j["inner"]["a"], 2);
}

TEST(JsonReader, RefusesNestingDeeperThanAnyFileNeeds) {
  wl::Json j;
  EXPECT_TRUE(JsonReader::Parse(std::string(200, '[') + std::string(200, ']'), j));
  std::string error;
  // The brackets are never closed either, so the message is checked to show that depth, not the
  // missing end, caused the refusal.
  EXPECT_FALSE(JsonReader::Parse(std::string(100000, '['), j, &error));
  EXPECT_NE(error.find("deeply"), std::string::npos) << error;
}

TEST(JsonReader, ReadsRecordsAndTellsWhyNot) {
  Playerinfo player;
  std::string error;
  ASSERT_TRUE(JsonReader::Read("{\"Lv_\":4,\"name_\":\"侠\"}", player, &error)) << error;
  EXPECT_EQ(player.Lv_, 4);
  EXPECT_EQ(player.name_, "侠");
  // Valid JSON with text where a number belongs: the parse succeeds and filling the record fails.
  // The next text is cut short, so there the parse itself fails and names a byte.
  EXPECT_FALSE(JsonReader::Read("{\"Lv_\":\"四\"}", player, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(JsonReader::Read("{\"Lv_\":4", player, &error));
  EXPECT_NE(error.find("byte"), std::string::npos) << error;
}
