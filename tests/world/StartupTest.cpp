/*
 * Checks what a game start does with the save folder and the records in memory: a new character is
 * fitted out, an existing one is loaded as saved, and test mode begins from nothing. A test writes
 * the records it needs to disk first, because the start is what reads them. StartScene then
 * creates the loading component, and the checks read the result through the data manager. Restart
 * between two starts in one test makes the second depend on what the first left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/GameDateMgr.h"
#include "data/JsonMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "tests/support/game/GameTest.h"
#include "world/Load.h"

namespace {

constexpr auto kSaveFolder = E_Path存档地址类型::persistentDataPath玩家数据存档地址;
// Kept without an extension, since Provide takes the bare path while ReadFile needs ".txt" added.
const std::string kTablePath = "Dates/ExcelDate/JsonDate/Jninfo玩家成长技能信息";

class StartupTest : public wl::test::GameTest {
 protected:
  // A scene start: the scene builder sets the designer's flag before the component wakes.
  static void StartScene(bool testMode = false) {
    // While this scope is open the component does not wake, so the flag set two lines below is in
    // place when loading begins. Without it AddComponent would wake the component with the flag's
    // default.
    wl::ConstructionScope scene;
    auto* load = wl::GameObject::Create("Load")->AddComponent<Load启动加载游戏数据>();
    load->is测试模式 = testMode;
  }
  // Reads and parses the table the game ships with, so the expected number of skills follows the
  // table when rows are added or removed. An empty table would give 0 and match an empty skill
  // list, which is why the new-character test also checks that the list is not empty.
  static size_t ShippedTableRows() {
    std::string stored;
    EXPECT_TRUE(wl::Resources::ReadFile(kTablePath + ".txt", stored)) << "the shipped table is built into the assets";
    Jninfo玩家成长技能信息s table;
    EXPECT_TRUE(wl::FromJsonText(JsonMgr::GetInstance().Json加密判断(stored), table));
    return table.Listinfo.size();
  }
  template <class T>
  void SaveRecord(const T& record) {
    JsonMgr::GetInstance().SavePlayerinfoDatas保存玩家存档(record, kSaveFolder);
  }

  GameDateMgr玩家数据管理& data = GameDateMgr玩家数据管理::GetInstance();
};

}  // namespace

TEST_F(StartupTest, ANewCharacterWearsAWeaponAndGetsTheSkillTable) {
  StartScene();
  const Playerinfo& player = data.Playerinfo();
  // False means the first-time set-up is done, so the next start treats the character as existing.
  EXPECT_FALSE(player.is第一次加载游戏数据);
  const auto& worn = data.Get_Playerinfo玩家拥有的物品信息().listWJZBinfo玩家穿戴的装备;
  ASSERT_EQ(worn.size(), 1u);
  EXPECT_EQ(worn[0]->E_穿戴索引, 1001) << "a weapon";
  // The weapon's level is not fixed, so only its range of 1 to 5 is checked.
  EXPECT_GE(worn[0]->lv装备等级_int, 1);
  EXPECT_LE(worn[0]->lv装备等级_int, 5);
  EXPECT_TRUE(data.Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息.empty());
  const auto& skills = data.Get_PlayerJninfo玩家成长技能信息().list_info;
  EXPECT_EQ(skills.size(), ShippedTableRows());
  EXPECT_FALSE(skills.empty());
  EXPECT_EQ(player.issq拾取物概率加成, 100) << "automatic pickup";
  EXPECT_EQ(player.HP_for_技能加成属性, 15);
}

TEST_F(StartupTest, StartingTwiceOnAnEmptyFolderMakesOneCharacter) {
  StartScene();
  const std::string weapon = data.Get_Playerinfo玩家拥有的物品信息().listWJZBinfo玩家穿戴的装备.at(0)->id_str;
  // A value that a fresh character would not have, saved so that the second start can be seen to
  // load this one.
  data.Playerinfo().jyz_ = 42;
  data.SaveWJ保存玩家存档方法();
  Restart();
  StartScene();
  const auto& worn = data.Get_Playerinfo玩家拥有的物品信息().listWJZBinfo玩家穿戴的装备;
  ASSERT_EQ(worn.size(), 1u);
  EXPECT_EQ(worn[0]->id_str, weapon) << "the second start loads what the first saved";
  EXPECT_EQ(data.Playerinfo().jyz_, 42);
  EXPECT_EQ(data.Get_PlayerJninfo玩家成长技能信息().list_info.size(), ShippedTableRows());
}

TEST_F(StartupTest, EachDeathForGoodGivesTheNextCharacterOneMoreHealth) {
  for (int deaths : {0, 1, 3}) {
    Dateinfo永久不删档信息 permanent;
    permanent.SWnum玩家死亡次数 = deaths;
    SaveRecord(permanent);
    // Removes the character but keeps the permanent record just saved, so each round begins a new
    // character. Otherwise the second round would load the first one and keep its 15 instead of
    // reaching 16.
    data.RemoveP1ayerInfo删除玩家存档();
    StartScene();
    EXPECT_EQ(data.Playerinfo().HP_for_技能加成属性, 15 + deaths);
    EXPECT_EQ(data.GetPlayerDateinfo永久不删档信息().SWnum玩家死亡次数, deaths);
  }
}

TEST_F(StartupTest, AnExistingCharacterIsLoadedAsItWasSaved) {
  Playerinfo saved;
  // This flag marks the record as an existing character. Left at its default, the start would fit
  // out a new one over it.
  saved.is第一次加载游戏数据 = false;
  saved.Lv_ = 8;
  // With five deaths on record, a bonus wrongly given here would show as 45, or as 20 if the
  // health were set anew.
  saved.HP_for_技能加成属性 = 40;
  saved.issq拾取物概率加成 = 0.15f;
  SaveRecord(saved);
  Dateinfo永久不删档信息 permanent;
  permanent.SWnum玩家死亡次数 = 5;
  SaveRecord(permanent);
  StartScene();
  EXPECT_EQ(data.Playerinfo().Lv_, 8);
  EXPECT_EQ(data.Playerinfo().HP_for_技能加成属性, 40) << "the death bonus goes to new characters only";
  EXPECT_EQ(data.Playerinfo().issq拾取物概率加成, 100) << "automatic pickup is on from every start";
  EXPECT_TRUE(data.Get_Playerinfo玩家拥有的物品信息().listWJZBinfo玩家穿戴的装备.empty())
      << "no second starting weapon";
  EXPECT_TRUE(data.Get_PlayerJninfo玩家成长技能信息().list_info.empty()) << "the table is copied for new saves only";
}

// The character file lost (or unwritable) while the others stay: the set-up must not run again
// over them, or every start would add a free weapon and drop learned skills.
TEST_F(StartupTest, ANewCharacterRecordBesideACharactersFilesKeepsThemAsTheyAre) {
  // Only the belongings and the skills are saved, with no character record, so these two files
  // alone must keep the set-up from running.
  Playerinfo玩家拥有的物品信息 owned;
  auto old = std::make_shared<ZB装备信息info>();
  old->id_str = "old-weapon";
  old->E_穿戴索引 = 1001;
  auto boots = std::make_shared<ZB装备信息info>();
  boots->id_str = "old-boots";
  boots->E_穿戴索引 = 1006;
  owned.listWJZBinfo玩家穿戴的装备 = {old, boots};
  SaveRecord(owned);
  PlayerJninfo玩家成长技能信息 skills;
  auto learned = std::make_shared<Jninfo玩家成长技能信息>();
  learned->id_str = "learned";
  // Level 4 shows that the learned skill was kept and not replaced by a row copied from the table.
  learned->Lv_int = 4;
  skills.list_info = {learned};
  SaveRecord(skills);
  // Several starts are made because the damage would add up: each one finds no readable character
  // file, and a set-up that ran again would add another weapon every time.
  for (int start = 0; start < 3; ++start) {
    // As when a folder stands where the file should be: nothing can replace it.
    std::filesystem::create_directories(DataFolder().File("Playerinfo.txt"));
    Restart();
    StartScene();
    const auto& worn = data.Get_Playerinfo玩家拥有的物品信息().listWJZBinfo玩家穿戴的装备;
    ASSERT_EQ(worn.size(), 2u) << "start " << start;
    EXPECT_EQ(worn[0]->id_str, "old-weapon");
    EXPECT_EQ(worn[1]->id_str, "old-boots");
    EXPECT_TRUE(data.Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息.empty()) << "no free weapon";
    ASSERT_EQ(data.Get_PlayerJninfo玩家成长技能信息().list_info.size(), 1u);
    EXPECT_EQ(data.Get_PlayerJninfo玩家成长技能信息().list_info[0]->Lv_int, 4);
  }
}

TEST_F(StartupTest, TestModeStartsFromNothing) {
  Playerinfo saved;
  saved.is第一次加载游戏数据 = false;
  saved.Lv_ = 30;
  SaveRecord(saved);
  Dateinfo永久不删档信息 permanent;
  permanent.SWnum玩家死亡次数 = 4;
  SaveRecord(permanent);
  // With the old record kept, the level would be 30 and the health 15 + 4 = 19. Test mode clears
  // the permanent record too, so the health is plain 15.
  StartScene(true);
  EXPECT_EQ(data.Playerinfo().Lv_, 1);
  EXPECT_EQ(data.GetPlayerDateinfo永久不删档信息().SWnum玩家死亡次数, 0);
  EXPECT_EQ(data.Playerinfo().HP_for_技能加成属性, 15);
  EXPECT_EQ(data.Get_Playerinfo玩家拥有的物品信息().listWJZBinfo玩家穿戴的装备.size(), 1u);
}

TEST_F(StartupTest, EveryStageStartSubscribesTheAwardsOnlyOnce) {
  StartScene();
  Restart();
  StartScene();
  // Starting from zero, 10 points stay far below the 100 needed for level 2, so no level-up uses
  // them up. A second subscription would make the awards 20 experience and 10 merit.
  data.Playerinfo().jyz_ = 0;
  const float merit = data.Playerinfo().gx杀敌功勋点0 + data.Playerinfo().gx杀敌功勋点1;
  data.GetChangeJYZ奖励玩家经验值(10);
  data.GetChangegx杀敌功勋点方法(5);
  EXPECT_EQ(data.Playerinfo().jyz_, 10);
  EXPECT_NEAR(data.Playerinfo().gx杀敌功勋点0 + data.Playerinfo().gx杀敌功勋点1, merit + 5, 1e-3f);
}

TEST_F(StartupTest, AnEmptySkillTableIsLoggedAndPlayGoesOn) {
  std::string shipped;
  ASSERT_TRUE(wl::Resources::ReadFile(kTablePath + ".txt", shipped));
  // Puts an empty text in place of the table for this one start. The shipped text was read
  // beforehand so that it can be put back right after the start, ahead of the checks.
  wl::Resources::Provide(kTablePath, std::make_shared<wl::TextAsset>(""));
  wl::LogCapture log;
  StartScene();
  wl::Resources::Provide(kTablePath, std::make_shared<wl::TextAsset>(shipped));
  EXPECT_TRUE(log.Contains("文件不存在！！！！！！", wl::LogLevel::Error));
  EXPECT_TRUE(log.Contains(">>>>>>>>>0", wl::LogLevel::Error));
  EXPECT_TRUE(data.Get_PlayerJninfo玩家成长技能信息().list_info.empty());
  // The weapon is still handed out, so the failed table did not cut the rest of the set-up short.
  EXPECT_EQ(data.Get_Playerinfo玩家拥有的物品信息().listWJZBinfo玩家穿戴的装备.size(), 1u);
}
