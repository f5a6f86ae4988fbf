// Autoplay: a seeded run repeats exactly, its summary is one JSON line with every field, the
// enemy count option reaches the spawner, and the player's own save folder is left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/autoplay/AutoplaySession.h"
#include "content/Content.h"
#include "enemies/Agent.h"
#include "enemies/RVOManager.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/game/GameTest.h"

namespace {

AutoplaySummary Play(double seconds, uint64_t seed, int enemies = -1, const std::string& stage = "S1003",
                     bool fill = false) {
  AutoplayOptions o;
  o.seconds = seconds;
  o.seed = seed;
  o.enemies = enemies;
  o.stage = stage;
  o.fill = fill;
  return RunAutoplaySession(o);
}

class AutoplayTest : public wl::test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterContent();
  }
};

TEST_F(AutoplayTest, TheSameSeedGivesTheSameRun) {
  const AutoplaySummary first = Play(20, 42);
  const AutoplaySummary second = Play(20, 42);
  EXPECT_EQ(first.ToJson(false), second.ToJson(false));
  EXPECT_EQ(first.frames, 1200u);
  EXPECT_GT(first.gameSeconds, 0);
  EXPECT_GT(first.mostEnemiesAlive, 0);
  EXPECT_GT(first.Kills(), 0) << first.ToJson();
  EXPECT_EQ(first.errorLines, 0) << first.ToJson();
}

// The game-feel effects only read and draw: a seeded fight with kills, drops and skills plays
// out the same with them on and off.
TEST_F(AutoplayTest, TheFeelEffectsLeaveTheRunAsItWas) {
  AutoplayOptions o;
  o.seconds = 25;
  o.seed = 5;
  o.enemies = 120;
  o.skills = {"弓箭连发", "剑荡四方"};
  const AutoplaySummary on = RunAutoplaySession(o);
  o.effects = false;
  AutoplaySummary off = RunAutoplaySession(o);
  EXPECT_GT(on.Kills(), 0) << on.ToJson();
  EXPECT_GT(on.liveObjects, off.liveObjects);  // the pooled ink splashes of the kills
  off.liveObjects = on.liveObjects;
  EXPECT_EQ(on.ToJson(false), off.ToJson(false));
}

// The enemies' steering jitter draws from generators of their own, which the run seeds; the
// scene is still there after a run, so their next draws can be compared.
TEST_F(AutoplayTest, TheEnemiesSteerWithSeededGenerators) {
  auto nextDraws = [] {
    std::vector<float> draws;
    for (const auto& [id, agent] : RVO动态避障测试Manager::GetInstance()->Dic_Map壁障物体字典)
      if (agent) draws.push_back(agent->m_random.Value());
    return draws;
  };
  Play(6, 8);
  ASSERT_NE(RVO动态避障测试Manager::GetInstance(), nullptr);
  const std::vector<float> first = nextDraws();
  ASSERT_FALSE(first.empty());
  Play(6, 8);
  EXPECT_EQ(nextDraws(), first);
}

TEST_F(AutoplayTest, TheSummaryIsOneJsonLineWithEveryField) {
  const std::string line = Play(5, 3).ToJson();
  EXPECT_EQ(line.find('\n'), std::string::npos);
  const auto j = nlohmann::json::parse(line);
  for (const char* key :
       {"stage", "seed", "game_seconds", "frames", "kills", "kills_total", "level", "experience", "merit", "deaths",
        "most_enemies_alive", "drops_collected", "error_lines", "logic_ms_mean", "logic_ms_p99",
        "render_ms_mean", "render_ms_p99", "peak_rss_mb"})
    EXPECT_TRUE(j.contains(key)) << key;
  EXPECT_EQ(j["stage"], "S1003");
  EXPECT_EQ(j["seed"], 3);
  EXPECT_EQ(j["frames"], 300);
  for (const char* kind : {"normal", "elite", "boss"}) EXPECT_TRUE(j["kills"][kind].is_number_integer()) << kind;
  EXPECT_GE(j["logic_ms_p99"].get<double>(), j["logic_ms_mean"].get<double>() * 0.5);
  EXPECT_GT(j["peak_rss_mb"].get<double>(), 1.0);
  const auto untimed = nlohmann::json::parse(Play(1, 3).ToJson(false));
  for (const char* key : {"logic_ms_mean", "render_ms_mean", "peak_rss_mb"}) EXPECT_FALSE(untimed.contains(key)) << key;
}

TEST_F(AutoplayTest, TheEnemyCountReachesTheSpawner) {
  const AutoplaySummary none = Play(8, 5, 0);
  EXPECT_EQ(none.mostEnemiesAlive, 0);
  EXPECT_EQ(none.Kills(), 0);
  const AutoplaySummary some = Play(8, 5, 4);
  EXPECT_GT(some.mostEnemiesAlive, 0);
}

// Without filling the stage gains at most one normal enemy per half second; filled, the whole
// target is there from the start.
TEST_F(AutoplayTest, FillBringsTheWholeTargetAtOnce) {
  const AutoplaySummary trickle = Play(2, 5, 300);
  EXPECT_LE(trickle.mostEnemiesAlive, 10);
  const AutoplaySummary filled = Play(2, 5, 300, "S1003", true);
  EXPECT_GE(filled.mostEnemiesAlive, 300) << filled.ToJson();
  EXPECT_EQ(filled.errorLines, 0);
}

// The frame log has every frame in order, the filling one among them with the whole target.
TEST_F(AutoplayTest, TheFrameLogShowsEveryFrameAndTheFill) {
  wl::test::ScratchFolder folder;
  AutoplayOptions o;
  o.seconds = 2;
  o.seed = 5;
  o.enemies = 300;
  o.fill = true;
  o.frameLog = folder.File("frames.csv");
  const AutoplaySummary s = RunAutoplaySession(o);
  ASSERT_EQ(s.error, "");
  std::istringstream lines(folder.Read("frames.csv"));
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "frame,logic_ms,render_ms,state,enemies_alive,enemies_added");
  uint64_t frame = 0;
  int fills = 0, mostAdded = 0, lastAlive = 0, mostAlive = 0;
  for (; std::getline(lines, line); ++frame) {
    uint64_t n = 0;
    double logic = -1, render = -1;
    char state[16] = {};
    int alive = -1, added = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "%lu,%lf,%lf,%15[a-z],%d,%d", &n, &logic, &render, state, &alive, &added), 6)
        << line;
    EXPECT_EQ(n, frame);
    EXPECT_GE(logic, 0) << line;
    EXPECT_EQ(added, std::max(0, alive - lastAlive)) << line;
    lastAlive = alive;
    mostAlive = std::max(mostAlive, alive);
    if (std::string(state) == "fill") ++fills;
    mostAdded = std::max(mostAdded, added);
  }
  EXPECT_EQ(frame, s.frames);
  EXPECT_EQ(fills, 1);
  EXPECT_GE(mostAdded, 300);
  EXPECT_EQ(mostAlive, s.mostEnemiesAlive);
}

TEST_F(AutoplayTest, AFrameLogThatCannotBeWrittenPlaysNothing) {
  wl::test::ScratchFolder folder;
  AutoplayOptions o;
  o.seconds = 1;
  o.frameLog = folder.File("no/such/folder/frames.csv");
  const AutoplaySummary s = RunAutoplaySession(o);
  EXPECT_EQ(s.frames, 0u);
  EXPECT_NE(s.error.find("frame log"), std::string::npos) << s.error;
}

TEST_F(AutoplayTest, EveryStageCanBePlayed) {
  for (const char* stage : {"S1001", "S1002"}) {
    const AutoplaySummary s = Play(6, 11, -1, stage);
    EXPECT_EQ(s.stage, stage);
    EXPECT_EQ(s.frames, 360u);
    EXPECT_EQ(s.errorLines, 0) << stage;
    EXPECT_GT(s.mostEnemiesAlive, 0) << stage;
  }
}

TEST_F(AutoplayTest, ThePlayersOwnSavesAreLeftAlone) {
  wl::test::ScratchDataFolder own;
  own.Write("Playerinfo.txt", "a player's save");
  Play(3, 9);
  EXPECT_EQ(own.Read("Playerinfo.txt"), "a player's save");
  EXPECT_FALSE(own.Has("Playerinfo玩家拥有的物品信息.txt"));
}

TEST_F(AutoplayTest, AnUnknownStageIsAnErrorAndPlaysNothing) {
  const AutoplaySummary s = Play(1, 1, -1, "S9999");
  EXPECT_EQ(s.frames, 0u);
  EXPECT_GT(s.errorLines, 0);
}

}  // namespace
