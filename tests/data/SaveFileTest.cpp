#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameDateMgr.h"
#include "data/JsonMgr.h"
#include "data/TableCodec.h"
#include "data/TextScramble.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "items/ItemMgr.h"
#include "tests/data/RecordKeys.h"
#include "tests/support/game/GameTest.h"

namespace {

const std::string kPlayer = "Playerinfo.txt";
const std::string kItems = "Playerinfo玩家拥有的物品信息.txt";
const std::string kSkills = "PlayerJninfo玩家成长技能信息.txt";
const std::string kPermanent = "Dateinfo永久不删档信息.txt";

class SaveFileTest : public wl::test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    data.Init初始化数据方法();
  }
  std::string Decoded(const std::string& file) {
    std::string json, error;
    EXPECT_TRUE(TableCodec::Decode(DataFolder().File(file), json, error)) << error;
    return json;
  }

  GameDateMgr玩家数据管理& data = GameDateMgr玩家数据管理::GetInstance();
};

std::vector<std::string> Keys(const wl::Json& j) {
  std::vector<std::string> keys;
  for (auto& [key, value] : j.items()) keys.push_back(key);
  return keys;
}

}  // namespace

TEST_F(SaveFileTest, AStartWithoutFilesCreatesAllFour) {
  wl::test::ScratchDataFolder fresh;
  wl::LogCapture log;
  data.Init初始化数据方法();
  EXPECT_TRUE(log.Contains("玩家存档文件不存在！！创建一个新的且保存"));
  EXPECT_EQ(log.Count(wl::LogLevel::Error), 0);
  for (const auto& file : {kPlayer, kItems, kSkills, kPermanent}) EXPECT_TRUE(fresh.Has(file)) << file;
  EXPECT_EQ(data.Playerinfo().Lv_, 1);
  EXPECT_EQ(data.Playerinfo().gx杀敌功勋点0, 100);
}

TEST_F(SaveFileTest, SavedFilesDecodeToTheRecordsWithTheirFieldNamesInOrder) {
  data.Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息.push_back(
      ItemMgr::GetInstance().Add生成装备信息forLv(45, 1));
  data.Playerinfo().name_ = "无名侠客";
  data.SaveWJ保存玩家存档方法();
  const struct {
    std::string file;
    const std::vector<std::string>& keys;
  } cases[] = {{kPlayer, record_keys::kPlayerinfo},
               {kItems, record_keys::kPlayerinfo玩家拥有的物品信息},
               {kSkills, record_keys::kPlayerJninfo},
               {kPermanent, record_keys::kDateinfo}};
  for (const auto& c : cases) {
    const std::string stored = DataFolder().Read(c.file);
    EXPECT_FALSE(stored.starts_with("\xEF\xBB\xBF")) << c.file << " has a byte-order mark";
    EXPECT_FALSE(wl::Json::accept(stored)) << c.file << " is stored in the clear";
    const wl::Json j = wl::Json::parse(Decoded(c.file));
    EXPECT_EQ(Keys(j), c.keys) << c.file;
  }
  const wl::Json player = wl::Json::parse(Decoded(kPlayer));
  EXPECT_EQ(player["name_"], "无名侠客");
  const wl::Json item = wl::Json::parse(Decoded(kItems))["list_BagZBinfo背包装备信息"][0];
  EXPECT_EQ(Keys(item), record_keys::kZB装备信息info);
  EXPECT_EQ(item["type_攻击类型_int"].get<int>() > 0, true);
}

TEST_F(SaveFileTest, AFileEditedAndEncodedAgainLoadsBack) {
  wl::Json player = wl::Json::parse(Decoded(kPlayer));
  player["Lv_"] = 7;
  player["name_"] = "改过的名字";
  player["gx杀敌功勋点0"] = 512.5;
  DataFolder().Write("edited.json", player.dump(2));
  std::string error;
  ASSERT_TRUE(TableCodec::Encode(DataFolder().File("edited.json"), DataFolder().File(kPlayer), error)) << error;
  data.Init初始化数据方法();
  EXPECT_EQ(data.Playerinfo().Lv_, 7);
  EXPECT_EQ(data.Playerinfo().name_, "改过的名字");
  EXPECT_EQ(data.Playerinfo().gx杀敌功勋点0, 512.5f);
}

TEST_F(SaveFileTest, ACorruptSaveIsKeptAsideAndPlayStartsAfresh) {
  data.Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息.push_back(
      ItemMgr::GetInstance().Add生成装备信息forLv(3, 0));
  data.SaveWJ保存玩家存档方法();
  const std::string valid = DataFolder().Read(kPlayer);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"plain JSON", "{\"Lv_\":9}"},
      {"garbage", "\x01\x02 not a save at all"},
      {"empty", ""},
      {"not UTF-8", "\xFF\xFE\xFD"},
      {"cut short", valid.substr(0, valid.size() / 2)},
      {"a field of the wrong kind", TextScramble::Apply("{\"Lv_\":\"很高\"}")},
  };
  for (const auto& c : cases) {
    data.Playerinfo().Lv_ = 33;
    DataFolder().Write(kPlayer, c.bytes);
    wl::LogCapture log;
    data.Init初始化数据方法();
    EXPECT_TRUE(log.Contains(kPlayer + ".corrupt", wl::LogLevel::Error)) << c.what;
    ASSERT_TRUE(DataFolder().Has(kPlayer + ".corrupt")) << c.what;
    EXPECT_EQ(DataFolder().Read(kPlayer + ".corrupt"), c.bytes) << c.what;
    EXPECT_EQ(data.Playerinfo().Lv_, 1) << c.what << ": a new character record";
    EXPECT_EQ(data.Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息.size(), 1u)
        << c.what << ": the bag is untouched";
    EXPECT_EQ(wl::Json::parse(Decoded(kPlayer))["Lv_"], 1) << c.what << ": a readable file again";
  }
}

TEST_F(SaveFileTest, AFailedWriteLeavesTheOldFile) {
  data.Playerinfo().Lv_ = 5;
  data.SaveWJ保存玩家存档方法();
  const std::string before = DataFolder().Read(kPlayer);
  // A folder in the way of the temporary file makes the write fail, as a full disk would.
  std::filesystem::create_directories(DataFolder().File(kPlayer + ".tmp/blocked"));
  data.Playerinfo().Lv_ = 6;
  wl::LogCapture log;
  EXPECT_FALSE(JsonMgr::GetInstance().SavePlayerinfoDatas保存玩家存档(
      data.Playerinfo(), E_Path存档地址类型::persistentDataPath玩家数据存档地址));
  EXPECT_TRUE(log.Contains("保存JSON文件失败", wl::LogLevel::Error));
  EXPECT_FALSE(log.Contains("保存JSON文件成功"));
  EXPECT_EQ(DataFolder().Read(kPlayer), before);
}

TEST_F(SaveFileTest, SavesLeaveNoTemporaryFiles) {
  data.SaveWJ保存玩家存档方法();
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder().path()))
    EXPECT_EQ(entry.path().extension(), ".txt") << entry.path();
}

TEST_F(SaveFileTest, DeletingTheCharacterKeepsThePermanentRecord) {
  data.GetPlayerDateinfo永久不删档信息().SWnum玩家死亡次数 = 2;
  data.Playerinfo().Lv_ = 9;
  data.SaveWJ保存玩家存档方法();
  data.RemoveP1ayerInfo删除玩家存档();
  EXPECT_FALSE(DataFolder().Has(kPlayer));
  EXPECT_FALSE(DataFolder().Has(kItems));
  EXPECT_FALSE(DataFolder().Has(kSkills));
  EXPECT_TRUE(DataFolder().Has(kPermanent));
  EXPECT_EQ(data.Playerinfo().Lv_, 9) << "the records in memory stay until the next start";
  data.Init初始化数据方法();
  EXPECT_EQ(data.Playerinfo().Lv_, 1);
  EXPECT_EQ(data.GetPlayerDateinfo永久不删档信息().SWnum玩家死亡次数, 2);
}

TEST_F(SaveFileTest, TheToolRefusesWhatIsNotAScrambledJsonFile) {
  DataFolder().Write("plain.json", "{\"Lv_\":1}");
  DataFolder().Write("broken.json", "{\"Lv_\":");
  std::string json, error;
  EXPECT_FALSE(TableCodec::Decode(DataFolder().File("absent.txt"), json, error));
  EXPECT_NE(error.find("absent.txt"), std::string::npos);
  EXPECT_FALSE(TableCodec::Decode(DataFolder().File("plain.json"), json, error));
  EXPECT_FALSE(TableCodec::Encode(DataFolder().File("broken.json"), DataFolder().File("out.txt"), error));
  EXPECT_FALSE(DataFolder().Has("out.txt"));
  // A byte-order mark from an editor is not carried into the file.
  DataFolder().Write("bom.json", "\xEF\xBB\xBF{\"Lv_\":3}");
  ASSERT_TRUE(TableCodec::Encode(DataFolder().File("bom.json"), DataFolder().File("bom.txt"), error)) << error;
  ASSERT_TRUE(TableCodec::Decode(DataFolder().File("bom.txt"), json, error)) << error;
  EXPECT_EQ(json, "{\"Lv_\":3}");
}
