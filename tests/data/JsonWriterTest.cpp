/*
 * Compares JsonWriter with the dump of wl::Json where both must agree, and parses its output again
 * for floats, malformed text and a bag of 200 items. Finite floats must return to the same value,
 * and the bag must survive both the general parser and JsonReader.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "data/JsonReader.h"
#include "data/JsonWriter.h"
#include "data/PlayerinfoItems.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "items/ItemMgr.h"

using namespace std::string_literals;

namespace {
wl::Json Reread(const std::string& text) { return wl::Json::parse(text); }
}  // namespace

TEST(JsonWriter, WritesWhatTheGeneralWriterWritesWhenNoFloatIsInvolved) {
  // The lowest 64-bit integer is built by subtraction because its digits alone overflow the signed
  // type before the minus applies. The s suffix keeps the text after the embedded zero byte.
  const wl::Json cases[] = {
      wl::Json::object(),
      wl::Json::array(),
      nullptr,
      true,
      std::int64_t{-9223372036854775807 - 1},
      std::uint64_t{18446744073709551615u},
      std::int64_t{-1},
      "",
      "强身健体 ★ 🗡",
      "quote \" backslash \\ slash / controls \b\f\n\r\t \x01\x1f\x7f nul \0 end"s,
      wl::Json::parse("{\"b\":[1,{\"c\":null}],\"a\":\"x\",\"名字\":false}"),
  };
  for (const auto& value : cases) EXPECT_EQ(JsonWriter::Write(value), value.dump()) << value.dump();
}

TEST(JsonWriter, FloatsReadBackToTheSameFloat) {
  const float values[] = {
      0.0f,  -0.0f,  1.0f,     0.1f,    0.55f, 1.75f,      0.0301f,  1.5214896f,
      1e20f, 1e-20f, 123456.f, 3.0e38f, -2.5f, 16777216.f, 1.4e-45f, std::numeric_limits<float>::max()};
  for (float v : values) {
    const std::string text = JsonWriter::Write(wl::Json(v));
    const wl::Json back = Reread(text);
    // A whole float needs its ".0": written as 1 it would come back as an integer.
    ASSERT_TRUE(back.is_number_float()) << text << " should still read as a float";
    EXPECT_EQ(back.get<float>(), v) << text;
    // 0.0f == -0.0f is true, so the sign needs its own check.
    EXPECT_EQ(std::signbit(back.get<float>()), std::signbit(v)) << text;
  }
  EXPECT_EQ(JsonWriter::Write(wl::Json(1.0f)), "1.0");
  EXPECT_EQ(JsonWriter::Write(wl::Json(std::nanf(""))), "null");
  EXPECT_EQ(JsonWriter::Write(wl::Json(std::numeric_limits<float>::infinity())), "null");
}

TEST(JsonWriter, BadUtf8BecomesTheReplacementCharacter) {
  // The literal is split after \xFF because the b would otherwise be read as another hex digit.
  const std::string text =
      JsonWriter::Write(wl::Json(std::string("a\xFF"
                                             "b\xE4\xB8")));
  // One replacement per bad byte: the cut sequence E4 B8 yields two.
  EXPECT_EQ(Reread(text).get<std::string>(),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(JsonWriter, SavesReadBackUnchanged) {
  wl::Random::Seed(5);
  Playerinfo玩家拥有的物品信息 owned;
  for (int i = 0; i < 200; ++i)
    owned.list_BagZBinfo背包装备信息.push_back(ItemMgr::GetInstance().Add生成装备信息forLv(i, i % 2));
  const wl::Json document(owned);
  const std::string text = JsonWriter::Write(document);
  EXPECT_EQ(Reread(text), document);
  wl::Json fast;
  ASSERT_TRUE(JsonReader::Parse(text, fast));
  EXPECT_EQ(fast, document);
}
