// The game as a child process, killed at every rename of a save (the test hook of
// Device::RenameFile), started again, and its character looked at: intact, and exactly either
// the last complete save or the one the kill interrupted, never a mix.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "data/TableCodec.h"
#include "data/TextScramble.h"
#include "engine/Device.h"
#include "engine/Json.h"
#include "tests/app/saves/GameProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

using wl::test::GameExit;
using wl::test::GameProcess;
using wl::test::ScratchFolder;
using Files = std::map<std::string, std::string>;

const std::string kPlayer = "Playerinfo.txt";
const std::string kItems = "Playerinfo玩家拥有的物品信息.txt";
const std::string kSkills = "PlayerJninfo玩家成长技能信息.txt";
const std::string kPermanent = "Dateinfo永久不删档信息.txt";
const std::string kSaves[] = {kPlayer, kItems, kSkills, kPermanent};
constexpr int kMostRenames = 60;  // far more than one run makes

GameExit RunGame(const ScratchFolder& saves, int frames, int killAt = 0) {
  std::map<std::string, std::string> env{{"WULIN_DATA_DIR", saves.path()}};
  if (killAt > 0) env["WULIN_TEST_KILL_AT_RENAME"] = std::to_string(killAt);
  return GameProcess::Run({"--headless", "--frames", std::to_string(frames)}, env);
}

wl::Json Decoded(const std::string& path) {
  std::string json, error;
  EXPECT_TRUE(TableCodec::Decode(path, json, error)) << error;
  return wl::Json::parse(json, nullptr, false);
}

size_t ShippedSkillRows() {
  const char* assets = std::getenv("WULIN_ASSETS");
  EXPECT_NE(assets, nullptr);
  return Decoded(std::string(assets ? assets : ".") + "/Dates/ExcelDate/JsonDate/Jninfo玩家成长技能信息.txt")["Listinfo"].size();
}

Files SaveFiles(const ScratchFolder& saves) {
  Files files;
  for (const auto& name : kSaves)
    if (saves.Has(name)) files[name] = saves.Read(name);
  return files;
}

std::map<std::string, wl::Json> Records(const Files& files) {
  std::map<std::string, wl::Json> records;
  for (const auto& [name, bytes] : files) records[name] = wl::Json::parse(TextScramble::Apply(bytes), nullptr, false);
  return records;
}

// What the interrupted set would have made current: nothing before its commit note was in place.
std::optional<Files> InterruptedSet(const ScratchFolder& saves) {
  if (!saves.Has("wulin.commit")) return std::nullopt;
  Files files = SaveFiles(saves);
  for (const auto& entry : std::filesystem::directory_iterator(saves.path())) {
    const std::string name = entry.path().filename().string();
    for (const auto& save : kSaves)
      if (name.starts_with(save + ".") && name.ends_with(".tmp")) files[save] = saves.Read(name);
  }
  return files;
}

// A complete character: every file reads, the set-up ran once, the weapon and the table are there.
void ExpectIntactCharacter(const ScratchFolder& saves, const std::string& when) {
  for (const auto& name : kSaves) ASSERT_TRUE(saves.Has(name)) << when << ": " << name;
  const wl::Json player = Decoded(saves.File(kPlayer));
  EXPECT_EQ(player["is第一次加载游戏数据"], false) << when;
  const wl::Json items = Decoded(saves.File(kItems));
  ASSERT_EQ(items["listWJZBinfo玩家穿戴的装备"].size(), 1u) << when;
  EXPECT_EQ(items["listWJZBinfo玩家穿戴的装备"][0]["E_穿戴索引"], 1001) << when;
  EXPECT_TRUE(items["list_BagZBinfo背包装备信息"].empty()) << when << ": no second weapon";
  EXPECT_EQ(Decoded(saves.File(kSkills))["list_info"].size(), ShippedSkillRows()) << when;
}

TEST(SaveKillTest, ANewCharacterKilledAtAnyRenameStartsIntact) {
  int k = 1;
  for (; k <= kMostRenames; ++k) {
    ScratchFolder saves;
    const GameExit killed = RunGame(saves, 1, k);
    if (killed.code == 0) break;  // the run made fewer renames than k
    ASSERT_EQ(killed.code, wl::Device::kKilledAtRenameExit) << "k=" << k << "\n" << killed.output;
    const GameExit again = RunGame(saves, 1);
    ASSERT_EQ(again.code, 0) << "k=" << k << "\n" << again.output;
    ExpectIntactCharacter(saves, "killed at rename " + std::to_string(k));
    const std::string weapon = Decoded(saves.File(kItems))["listWJZBinfo玩家穿戴的装备"][0]["id_str"];
    ASSERT_EQ(RunGame(saves, 1).code, 0);
    EXPECT_EQ(Decoded(saves.File(kItems))["listWJZBinfo玩家穿戴的装备"][0]["id_str"], weapon)
        << "k=" << k << ": the same character on every later start";
  }
  EXPECT_GT(k, 10) << "a new character's start saves more than once";
  EXPECT_LE(k, kMostRenames);
}

TEST(SaveKillTest, ARunningCharacterKilledAtAnyRenameIsTheLastOrTheInterruptedSave) {
  ScratchFolder made;
  ASSERT_EQ(RunGame(made, 1).code, 0);
  // Laid out by hand (indented), with the pickup chance a start raises: the start's first save
  // rewrites all four files, and its save on the way out the character file once more.
  for (const auto& name : kSaves) {
    wl::Json record = Decoded(made.File(name));
    if (name == kPlayer) record["issq拾取物概率加成"] = 0.15;
    made.Write("edited.json", record.dump(2));
    std::string error;
    ASSERT_TRUE(TableCodec::Encode(made.File("edited.json"), made.File(name), error)) << error;
  }
  std::filesystem::remove(made.File("edited.json"));
  int k = 1, kept = 0, finished = 0;
  for (; k <= kMostRenames; ++k) {
    ScratchFolder saves;
    std::filesystem::copy(made.path(), saves.path(), std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    const Files before = SaveFiles(saves);
    // Long enough for the fight to change the record the run saves on its way out.
    const GameExit killed = RunGame(saves, 600, k);
    if (killed.code == 0) break;
    ASSERT_EQ(killed.code, wl::Device::kKilledAtRenameExit) << "k=" << k << "\n" << killed.output;
    const std::optional<Files> interrupted = InterruptedSet(saves);
    ASSERT_EQ(RunGame(saves, 0).code, 0) << "k=" << k;
    // That start saved what it loaded, then saved again on its way out: the backups hold what it loaded.
    Files loaded;
    for (const auto& name : kSaves) loaded[name] = saves.Read(name + ".bak");
    const bool last = Records(loaded) == Records(before), newer = interrupted && Records(loaded) == Records(*interrupted);
    EXPECT_TRUE(last || newer) << "k=" << k << ": a mix of two saves";
    kept += last;
    finished += newer && !last;
    ExpectIntactCharacter(saves, "killed at rename " + std::to_string(k));
  }
  EXPECT_GT(kept, 0) << "some kills come before a set is committed";
  EXPECT_GT(finished, 0) << "some come after, and the next start finishes the set";
  EXPECT_GT(k, 10);
  EXPECT_LE(k, kMostRenames);
}

TEST(SaveKillTest, ASecondGameOnTheSameSavesRefusesAndTheFirstEndsCleanlyOnSigterm) {
  ScratchFolder saves;
  GameProcess first({"--headless"}, {{"WULIN_DATA_DIR", saves.path()}});
  // The log file is opened right after the folder lock is taken.
  for (int i = 0; i < 500 && !saves.Has("wulin.log"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(saves.Has("wulin.log"));
  const GameExit second = RunGame(saves, 60);
  EXPECT_EQ(second.code, 1);
  EXPECT_NE(second.output.find("another Wulin is already running on the save folder"), std::string::npos)
      << second.output;
  for (int i = 0; i < 500 && !saves.Has(kPermanent); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  first.Signal(SIGTERM);
  const GameExit ended = first.Wait();
  EXPECT_EQ(ended.code, 0) << ended.output;
  EXPECT_NE(saves.Read("wulin.log").find("收到结束信号，已保存并退出"), std::string::npos);
  ExpectIntactCharacter(saves, "after the second game tried");
}

}  // namespace
