/*
 * Exercises the four save files on disk through GameDateMgr玩家数据管理. A save writes the records
 * scrambled and keeps the former file as .bak; Init初始化数据方法 reads a file, falls back to its backup
 * and then to a new record, and sets unreadable files aside as .corrupt- copies. Tests damage,
 * remove or block files between a save and the next load, then check both the records in memory
 * and the folder. Loading can write as well, so the saves made before the damage decide which
 * generation returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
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
    // Creates the files that do not exist yet, so a test can decode or damage one without saving
    // first.
    data.Init初始化数据方法();
  }
  std::string Decoded(const std::string& file) {
    std::string json, error;
    // An ASSERT cannot be used in a function that returns a value, so a failure is recorded and
    // the text is returned as it stands.
    EXPECT_TRUE(TableCodec::Decode(DataFolder().File(file), json, error)) << error;
    return json;
  }

  GameDateMgr玩家数据管理& data = GameDateMgr玩家数据管理::GetInstance();
};

// The set-aside copies of a save file, oldest first.
std::vector<std::string> CorruptCopies(const std::string& file) {
  std::vector<std::string> copies;
  // The file name and ".corrupt-" must follow each other directly, so copies of Playerinfo.txt.bak
  // are not counted among those of Playerinfo.txt.
  for (const auto& entry : std::filesystem::directory_iterator(wl::Device::PersistentDataPath()))
    if (entry.path().filename().string().starts_with(file + ".corrupt-")) copies.push_back(entry.path().filename().string());
  // A directory is listed in no particular order. Sorting by name gives the order of age as long
  // as the part after ".corrupt-" grows with time.
  std::sort(copies.begin(), copies.end());
  return copies;
}

std::vector<std::string> Keys(const wl::Json& j) {
  std::vector<std::string> keys;
  for (auto& [key, value] : j.items()) keys.push_back(key);
  return keys;
}

}  // namespace

TEST_F(SaveFileTest, AStartWithoutFilesCreatesAllFour) {
  // Takes the place of the fixture's folder, where SetUp has already created the files.
  wl::test::ScratchDataFolder fresh;
  wl::LogCapture log;
  data.Init初始化数据方法();
  EXPECT_TRUE(log.Contains("玩家存档文件不存在！！创建一个新的且保存"));
  // A first start is normal, so missing files are reported but not as errors.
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
    // Text that parses as it lies in the file would mean it was saved without scrambling.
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
  // 512.5 has an exact float form, so the loaded value can be compared for equality.
  player["gx杀敌功勋点0"] = 512.5;
  // Indented on purpose, as an editor might leave it: the encoder has to take text with line
  // breaks.
  DataFolder().Write("edited.json", player.dump(2));
  std::string error;
  ASSERT_TRUE(TableCodec::Encode(DataFolder().File("edited.json"), DataFolder().File(kPlayer), error)) << error;
  data.Init初始化数据方法();
  EXPECT_EQ(data.Playerinfo().Lv_, 7);
  EXPECT_EQ(data.Playerinfo().name_, "改过的名字");
  EXPECT_EQ(data.Playerinfo().gx杀敌功勋点0, 512.5f);
}

TEST_F(SaveFileTest, ACorruptSaveIsKeptAsideAndTheLastGenerationComesBack) {
  // Added once, before the loop. The bag must still hold one item after every case, neither lost
  // nor doubled when only the player file is damaged.
  data.Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息.push_back(
      ItemMgr::GetInstance().Add生成装备信息forLv(3, 0));
  const std::string valid = DataFolder().Read(kPlayer);
  // The first five fail before any field is read. The scrambled ones unscramble to valid JSON and
  // fail on a value: 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits, and 1e39 lies above
  // the largest float, about 3.4e38.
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
      {"a number too large for its field", TextScramble::Apply("{\"EnmeyLV当前关卡怪物等级\":4294967297}")},
      {"a number no float holds", TextScramble::Apply("{\"Lv_\":1e39}")},
  };
  for (const auto& c : cases) {
    // Two saves: the file holds level 7 and its previous generation level 6.
    data.Playerinfo().Lv_ = 6;
    data.SaveWJ保存玩家存档方法();
    data.Playerinfo().Lv_ = 7;
    data.SaveWJ保存玩家存档方法();
    // Removes the copies of the previous case, so that the count of one below belongs to this
    // case.
    for (const auto& copy : CorruptCopies(kPlayer)) std::filesystem::remove(DataFolder().File(copy));
    DataFolder().Write(kPlayer, c.bytes);
    // 33 is in neither file, so a load that left the record alone would be noticed.
    data.Playerinfo().Lv_ = 33;
    wl::LogCapture log;
    data.Init初始化数据方法();
    EXPECT_TRUE(log.Contains(kPlayer + ".corrupt-", wl::LogLevel::Error)) << c.what;
    const auto copies = CorruptCopies(kPlayer);
    ASSERT_EQ(copies.size(), 1u) << c.what;
    EXPECT_EQ(DataFolder().Read(copies[0]), c.bytes) << c.what;
    EXPECT_EQ(data.Playerinfo().Lv_, 6) << c.what << ": the previous generation";
    EXPECT_EQ(data.Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息.size(), 1u)
        << c.what << ": the bag is untouched";
    // Recovery also writes the file again; otherwise the next start would find it missing or
    // damaged.
    EXPECT_EQ(wl::Json::parse(Decoded(kPlayer))["Lv_"], 6) << c.what << ": a readable file again";
  }
}

TEST_F(SaveFileTest, AFileCorruptWithItsBackupStartsAfreshAndEveryCopyIsKept) {
  data.Playerinfo().Lv_ = 5;
  data.SaveWJ保存玩家存档方法();
  DataFolder().Write(kPlayer, "first damage");
  // With the backup damaged too there is no generation left to return to, and the level falls back
  // to 1.
  DataFolder().Write(kPlayer + ".bak", "backup damage");
  data.Init初始化数据方法();
  EXPECT_EQ(data.Playerinfo().Lv_, 1) << "a new record";
  DataFolder().Write(kPlayer, "second damage");
  data.Init初始化数据方法();
  std::set<std::string> kept;
  for (const auto& copy : CorruptCopies(kPlayer)) kept.insert(DataFolder().Read(copy));
  EXPECT_EQ(kept, (std::set<std::string>{"first damage", "second damage"})) << "a later corruption keeps the earlier copy";
  EXPECT_EQ(CorruptCopies(kPlayer + ".bak").size(), 1u);
  // With the two above this makes ten damaged files, enough to go past the number of copies kept.
  for (int i = 0; i < 8; ++i) {
    DataFolder().Write(kPlayer, "damage " + std::to_string(i));
    data.Init初始化数据方法();
  }
  const auto copies = CorruptCopies(kPlayer);
  ASSERT_EQ(copies.size(), JsonMgr::kKeptCorruptCopies) << "only the newest few";
  EXPECT_EQ(DataFolder().Read(copies.back()), "damage 7");
}

TEST_F(SaveFileTest, WhatIsNotAFileIsLeftAloneAndNothingIsWrittenOverIt) {
  data.Playerinfo().Lv_ = 4;
  // Saved twice so that the backup holds level 4 as well; after one save it would still hold the
  // generation before.
  data.SaveWJ保存玩家存档方法();
  data.SaveWJ保存玩家存档方法();
  const std::string items = DataFolder().Read(kItems);
  std::filesystem::remove(DataFolder().File(kPlayer));
  // A folder now stands where the file belongs. The inner folder keeps it from being empty, so a
  // plain remove or rename cannot clear it away.
  std::filesystem::create_directories(DataFolder().File(kPlayer + "/inside"));
  wl::LogCapture log;
  data.Init初始化数据方法();
  EXPECT_EQ(data.Playerinfo().Lv_, 4) << "the previous generation";
  // The record comes from the backup, and writing it back then fails on the folder.
  EXPECT_TRUE(log.Contains("保存JSON文件失败", wl::LogLevel::Error));
  EXPECT_TRUE(std::filesystem::is_directory(DataFolder().File(kPlayer + "/inside")));
  data.Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息.push_back(
      ItemMgr::GetInstance().Add生成装备信息forLv(3, 0));
  // The items file itself could be written, but the player file cannot, so the new item must not
  // reach the disk alone.
  EXPECT_FALSE(data.SaveWJ保存玩家存档方法());
  EXPECT_EQ(DataFolder().Read(kItems), items) << "the set changes together or not at all";
}

TEST_F(SaveFileTest, AFailedSaveIsShownOnceUntilASaveWorksAgain) {
  std::vector<std::string> shown;
  GameDateMgr玩家数据管理::Show存档失败提示 = [&](const std::string& text) { shown.push_back(text); };
  std::filesystem::remove(DataFolder().File(kPlayer));
  // Left empty, unlike in the test above, so that the plain remove further down can take it away.
  std::filesystem::create_directories(DataFolder().File(kPlayer));
  EXPECT_FALSE(data.SaveWJ保存玩家存档方法());
  EXPECT_FALSE(data.SaveWJ保存玩家存档方法());
  EXPECT_EQ(shown.size(), 1u);
  std::filesystem::remove(DataFolder().File(kPlayer));
  // A save that works arms the notice again, so the next failure is the second one shown.
  EXPECT_TRUE(data.SaveWJ保存玩家存档方法());
  std::filesystem::remove(DataFolder().File(kPlayer));
  std::filesystem::create_directories(DataFolder().File(kPlayer));
  EXPECT_FALSE(data.SaveWJ保存玩家存档方法());
  EXPECT_EQ(shown.size(), 2u);
  // The callback is static and refers to the local vector, so it must be cleared before that
  // vector goes out of scope.
  GameDateMgr玩家数据管理::Show存档失败提示 = nullptr;
}

TEST_F(SaveFileTest, EverySaveKeepsThePreviousGenerationOfEachFile) {
  data.Playerinfo().Lv_ = 2;
  data.SaveWJ保存玩家存档方法();
  data.Playerinfo().Lv_ = 3;
  data.SaveWJ保存玩家存档方法();
  for (const auto& file : {kPlayer, kItems, kSkills, kPermanent}) EXPECT_TRUE(DataFolder().Has(file + ".bak")) << file;
  std::string json, error;
  ASSERT_TRUE(TableCodec::Decode(DataFolder().File(kPlayer + ".bak"), json, error)) << error;
  // The second save moved level 2 into the backup and put level 3 in the file.
  EXPECT_EQ(wl::Json::parse(json)["Lv_"], 2);
  std::filesystem::remove(DataFolder().File(kPlayer));
  data.Init初始化数据方法();
  EXPECT_EQ(data.Playerinfo().Lv_, 2) << "a missing file comes back from its backup";
}

TEST_F(SaveFileTest, AFailedWriteLeavesTheOldFile) {
  data.Playerinfo().Lv_ = 5;
  data.SaveWJ保存玩家存档方法();
  const std::string before = DataFolder().Read(kPlayer);
  // A folder in the way of the temporary file makes the write fail, as a full disk would.
  std::filesystem::create_directories(wl::Device::TemporaryPathFor(DataFolder().File(kPlayer)) + "/blocked");
  data.Playerinfo().Lv_ = 6;
  wl::LogCapture log;
  // Calls JsonMgr directly to write this one record, without the other three files of a full save.
  EXPECT_FALSE(JsonMgr::GetInstance().SavePlayerinfoDatas保存玩家存档(
      data.Playerinfo(), E_Path存档地址类型::persistentDataPath玩家数据存档地址));
  EXPECT_TRUE(log.Contains("保存JSON文件失败", wl::LogLevel::Error));
  EXPECT_FALSE(log.Contains("保存JSON文件成功"));
  // The text goes to the temporary file first, so a failure there never touches the existing one.
  EXPECT_EQ(DataFolder().Read(kPlayer), before);
}

TEST_F(SaveFileTest, SavesLeaveNoTemporaryFiles) {
  data.SaveWJ保存玩家存档方法();
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder().path()))
    EXPECT_TRUE(entry.path().extension() == ".txt" || entry.path().extension() == ".bak") << entry.path();
}

TEST_F(SaveFileTest, DeletingTheCharacterKeepsThePermanentRecord) {
  data.GetPlayerDateinfo永久不删档信息().SWnum玩家死亡次数 = 2;
  data.Playerinfo().Lv_ = 9;
  data.SaveWJ保存玩家存档方法();
  data.RemoveP1ayerInfo删除玩家存档();
  // The permanent record is left out of this list because it has to survive the deletion.
  for (const auto& file : {kPlayer, kItems, kSkills}) {
    EXPECT_FALSE(DataFolder().Has(file)) << file;
    EXPECT_FALSE(DataFolder().Has(file + ".bak")) << file << ": a backup would bring the character back";
  }
  EXPECT_TRUE(DataFolder().Has(kPermanent));
  EXPECT_EQ(data.Playerinfo().Lv_, 9) << "the records in memory stay until the next start";
  // Loading now finds no player file and no backup, so it starts a new character, while the death
  // count is read from the file that stayed.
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
  // Unscrambling text that was never scrambled does not give JSON, so it is refused.
  EXPECT_FALSE(TableCodec::Decode(DataFolder().File("plain.json"), json, error));
  EXPECT_FALSE(TableCodec::Encode(DataFolder().File("broken.json"), DataFolder().File("out.txt"), error));
  // The input is checked before the output is opened, so a refusal leaves no file behind.
  EXPECT_FALSE(DataFolder().Has("out.txt"));
  // Valid JSON that no record is: the game would only set it aside.
  DataFolder().Write("number.json", "5");
  EXPECT_FALSE(TableCodec::Encode(DataFolder().File("number.json"), DataFolder().File("out.txt"), error));
  EXPECT_NE(error.find("not a record"), std::string::npos) << error;
  EXPECT_FALSE(DataFolder().Has("out.txt"));
  std::filesystem::create_directories(DataFolder().File("folder.txt"));
  EXPECT_FALSE(TableCodec::Decode(DataFolder().File("folder.txt"), json, error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  // A byte-order mark from an editor is not carried into the file.
  DataFolder().Write("bom.json", "\xEF\xBB\xBF{\"Lv_\":3}");
  ASSERT_TRUE(TableCodec::Encode(DataFolder().File("bom.json"), DataFolder().File("bom.txt"), error)) << error;
  ASSERT_TRUE(TableCodec::Decode(DataFolder().File("bom.txt"), json, error)) << error;
  // Compared as text, not as parsed JSON: apart from the mark, encoding and decoding must return
  // the same characters.
  EXPECT_EQ(json, "{\"Lv_\":3}");
}
