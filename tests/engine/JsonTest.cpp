#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Json.h"

namespace {
struct Gem {
  std::string 名称 = "玉";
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
  EXPECT_EQ(back.攻击速度, h.攻击速度);
  EXPECT_TRUE(back.isMax);
  ASSERT_EQ(back.宝石.size(), 2u);
  EXPECT_EQ(back.宝石[0].加成, 1e-7f);
  EXPECT_EQ(back.宝石[1].加成, 123456.79f);
  EXPECT_EQ(back.数值, h.数值);
}

TEST(JsonTest, MissingFieldsKeepDefaultsAndUnknownKeysAreIgnored) {
  Hero back;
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
    error.clear();
    EXPECT_FALSE(wl::FromJsonText(text, back, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}
