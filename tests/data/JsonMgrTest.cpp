/*
 * Checks the path prefixes JsonMgr gives for its kinds of location, and how it loads a table of
 * records from a resource. The loading tests provide their own text under a resource path and read
 * it back by that full path. Text is expected in scrambled form, and a load that fails still
 * returns a table, an empty one, while the reason goes to the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/Jninfo.h"
#include "data/JsonMgr.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "tests/support/game/GameTest.h"

namespace {
class JsonMgrTest : public wl::test::GameTest {
 protected:
  JsonMgr& json = JsonMgr::GetInstance();
};

struct PathCase {
  E_Path存档地址类型 kind;
  std::string prefix;  // "<data>" stands for the persistent data folder
};
}  // namespace

TEST_F(JsonMgrTest, PathPrefixesByKind) {
  const PathCase cases[] = {
      {E_Path存档地址类型::persistentDataPath玩家数据存档地址, "<data>/"},
      {E_Path存档地址类型::Resources资源加载地址, "Assets/Resources/"},
      {E_Path存档地址类型::JsonDate数据固定地址, "Dates/ExcelDate/JsonDate/"},
      {E_Path存档地址类型::JsonMap地图保存地址, "Dates/TlieDates/"},
      {E_Path存档地址类型::全地址添加, ""},
  };
  for (const auto& c : cases) {
    std::string expected = c.prefix;
    // Swaps the six characters of the marker for the folder of the running test, so "<data>/"
    // becomes that folder plus a slash.
    if (expected.starts_with("<data>")) expected.replace(0, 6, DataFolder().path());
    EXPECT_EQ(json.Get获得数据地址(c.kind), expected) << static_cast<int>(c.kind);
  }
  EXPECT_EQ(json.Lion数据后缀名, ".txt");
  EXPECT_EQ(json.Get存档文件地址<Jninfo玩家成长技能信息s>(E_Path存档地址类型::persistentDataPath玩家数据存档地址),
            DataFolder().path() + "/Jninfo玩家成长技能信息s.txt");
}

TEST_F(JsonMgrTest, LoadsAScrambledTableResource) {
  const std::string plain =
      "{\"Listinfo\":[{\"id\":1001,\"name_str\":\"强身健体\",\"LvMax\":20},{\"id\":1011,\"name_str\":\"疾风之弓\"}]}";
  // Scrambled before it is provided, because the loader applies the reverse step; plain text would
  // end in the error case tested below.
  wl::Resources::Provide("测试表格/两行", std::make_shared<wl::TextAsset>(json.JMJson加密解密(plain)));
  auto table =
      json.LoadJosnData加载方法_to_info<Jninfo玩家成长技能信息s>("测试表格/两行", E_Path存档地址类型::全地址添加);
  ASSERT_EQ(table.Listinfo.size(), 2u);
  EXPECT_EQ(table.Listinfo[0]->name_str, "强身健体");
  EXPECT_EQ(table.Listinfo[0]->LvMax, 20);
  EXPECT_EQ(table.Listinfo[1]->id, 1011);
}

TEST_F(JsonMgrTest, AMissingEmptyOrBrokenTableIsEmptyWithAnError) {
  wl::Resources::Provide("测试表格/空", std::make_shared<wl::TextAsset>(""));
  wl::Resources::Provide("测试表格/未加密", std::make_shared<wl::TextAsset>("{\"Listinfo\":[{\"id\":1}]}"));
  // An absent and an empty resource share one message, while text that was never scrambled is
  // reported by its path.
  const struct {
    const char* path;
    const char* error;
  } cases[] = {{"测试表格/没有这个", "文件不存在！！！！！！"},
               {"测试表格/空", "文件不存在！！！！！！"},
               {"测试表格/未加密", "测试表格/未加密"}};
  for (const auto& c : cases) {
    wl::LogCapture log;
    auto table = json.LoadJosnData加载方法_to_info<Jninfo玩家成长技能信息s>(c.path, E_Path存档地址类型::全地址添加);
    EXPECT_TRUE(table.Listinfo.empty()) << c.path;
    EXPECT_TRUE(log.Contains(c.error, wl::LogLevel::Error)) << c.path;
  }
}
