/*
 * Round-trips two record types through JSON text and checks what the reader accepts. Hero nests
 * Gem both singly and in a vector, so one Hero covers numbers, strings, booleans, lists and nested
 * records. Reads go into a Hero that starts with its defaults, which shows what a read leaves
 * alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Json.h"

namespace {
struct Gem {
  std::string 名称 = "玉";
  // 0.1 has no exact float, so this default also shows that the short text is written and not the
  // digits of the widened double.
  float 加成 = 0.1f;
};
WL_JSON_RECORD(Gem, 名称, 加成)

struct Hero {
  int lv_ = 1;
  std::string name = "无名";
  float 攻击速度 = 1.5f;
  bool isMax = false;
  std::vector<Gem> 宝石;
  std::vector<float> 数值;
  Gem 主宝石;
};
WL_JSON_RECORD(Hero, lv_, name, 攻击速度, isMax, 宝石, 数值, 主宝石)
}  // namespace

TEST(JsonTest, KeysAreFieldNamesInDeclarationOrder) {
  Hero h;
  h.宝石.push_back(Gem{"翡翠", 0.3f});
  std::string text = wl::ToJsonText(h);
  // Comparing the whole text also fixes that no spaces are written, that an empty list becomes []
  // and that Chinese text stays unescaped.
  EXPECT_EQ(text,
            R"({"lv_":1,"name":"无名","攻击速度":1.5,"isMax":false,"宝石":[{"名称":"翡翠","加成":0.3}],"数值":[],"主宝石":{"名称":"玉","加成":0.1}})");
}

TEST(JsonTest, RoundTripKeepsEveryValue) {
  Hero h;
  h.lv_ = 61;
  h.name = "张三丰";
  h.攻击速度 = 0.7123457f;
  h.isMax = true;
  h.宝石 = {Gem{"红", 1e-7f}, Gem{"蓝", 123456.79f}};
  h.数值 = {0.1f, 3.3333333f, -2.5f};
  Hero back;
  ASSERT_TRUE(wl::FromJsonText(wl::ToJsonText(h), back));
  EXPECT_EQ(back.lv_, 61);
  EXPECT_EQ(back.name, "张三丰");
  // Exact equality, not a tolerance: writing too few digits would fail here.
  EXPECT_EQ(back.攻击速度, h.攻击速度);
  EXPECT_TRUE(back.isMax);
  ASSERT_EQ(back.宝石.size(), 2u);
  EXPECT_EQ(back.宝石[0].加成, 1e-7f);
  EXPECT_EQ(back.宝石[1].加成, 123456.79f);
  EXPECT_EQ(back.数值, h.数值);
}

TEST(JsonTest, MissingFieldsKeepDefaultsAndUnknownKeysAreIgnored) {
  Hero back;
  // The nested record is present but empty, so its fields must show their defaults too.
  ASSERT_TRUE(wl::FromJsonText(R"({"name":"李四","新字段":42,"主宝石":{}})", back));
  EXPECT_EQ(back.name, "李四");
  EXPECT_EQ(back.lv_, 1);
  EXPECT_FLOAT_EQ(back.攻击速度, 1.5f);
  EXPECT_EQ(back.主宝石.名称, "玉");
}

TEST(JsonTest, BadInputIsReportedNotThrown) {
  Hero back;
  std::string error;
  for (const char* text : {"", "{", "[1,2]", R"({"lv_":"high"})", "\x01\x02"}) {
    // Cleared for each text, so a message from the previous one cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(wl::FromJsonText(text, back, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(JsonTest, FieldsInAnyOrderAreFound) {
  Hero back;
  ASSERT_TRUE(wl::FromJsonText(R"({"主宝石":{"加成":2,"名称":"金"},"isMax":true,"lv_":7,"name":"王五"})", back));
  EXPECT_EQ(back.lv_, 7);
  EXPECT_EQ(back.name, "王五");
  EXPECT_TRUE(back.isMax);
  EXPECT_EQ(back.主宝石.名称, "金");
  EXPECT_EQ(back.主宝石.加成, 2.0f);
}

TEST(JsonTest, ANumberThatDoesNotFitItsFieldFailsTheReadAndNamesTheField) {
  struct Case {
    const char* text;
    bool fits;
    int lv;
  };
  // The first two rows are the ends of a 32-bit int. 4294967297 is 2^32 + 1 and would turn into 1
  // if cut to 32 bits; 3.0 fits because its value is whole, 1.5 does not.
  const Case cases[] = {
      {R"({"lv_":2147483647})", true, 2147483647},
      {R"({"lv_":-2147483648})", true, -2147483648},
      {R"({"lv_":3.0})", true, 3},
      {R"({"lv_":-0.0})", true, 0},
      {R"({"lv_":1e20})", false, 0},
      {R"({"lv_":4294967297})", false, 0},
      {R"({"lv_":2147483648})", false, 0},
      {R"({"lv_":-2147483649})", false, 0},
      {R"({"lv_":-9223372036854775808})", false, 0},
      {R"({"lv_":18446744073709551615})", false, 0},
      {R"({"lv_":1.5})", false, 0},
      {R"({"lv_":3e9})", false, 0},
      {R"({"lv_":true})", false, 0},
  };
  for (const auto& c : cases) {
    Hero back;
    std::string error;
    EXPECT_EQ(wl::FromJsonText(c.text, back, &error), c.fits) << c.text;
    if (c.fits) EXPECT_EQ(back.lv_, c.lv) << c.text;
    else EXPECT_NE(error.find("lv_"), std::string::npos) << c.text << " -> " << error;
  }
}
