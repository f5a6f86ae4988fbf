// Agent bookkeeping of the crowd simulator: ids, deferred deletion, the nearest-agent query,
// pausing, partitions and clearing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "enemies/RVO/RvoSimulator.h"
#include "enemies/RVO/Steering.h"
#include "tests/enemies/RVO/CrowdTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace RVO::testing {
namespace {

using AgentBookkeepingTest = SimulatorTest;

// The one-argument addAgent depends on defaults having been set first. Without them it does not
// throw: it returns -1, leaves the crowd untouched and logs exactly one warning.
TEST_F(AgentBookkeepingTest, AddingWithoutDefaultsFailsWithAWarning) {
  EXPECT_EQ(sim.addAgent添加物体(Vector2(1.0f, 2.0f)), -1);
  EXPECT_EQ(sim.getNumAgents(), 0);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].level, LogWarning);
}

// The id counter carries on through Clear, so an id kept from before the clear can never name an
// agent of the new crowd.
TEST_F(AgentBookkeepingTest, IdsCountUpAndSurviveClear) {
  useGameDefaults();
  const int first = sim.addAgent添加物体(Vector2(0.0f, 0.0f));
  const int second = sim.addAgent(Vector2(5.0f, 0.0f), 10.0f, 10, 5.0f, 5.0f, 0.45f, 2.0f, Vector2());
  EXPECT_EQ(second, first + 1);
  sim.Clear();
  // Clear also drops the agent defaults; without this second call the next addAgent would return
  // -1.
  useGameDefaults();
  EXPECT_EQ(sim.addAgent添加物体(Vector2(0.0f, 0.0f)), second + 1);
}

// deleteAgent only schedules the removal. The agent stays counted and readable until doStep takes
// it out of the list, and from then on its id throws.
TEST_F(AgentBookkeepingTest, DeletedAgentLeavesAtTheNextStepAndOthersKeepTheirIds) {
  useGameDefaults();
  // Far apart and idle, so nobody moves and each id must still lead to its own spot.
  std::vector<int> ids;
  for (int i = 0; i < 6; ++i) ids.push_back(sim.addAgent添加物体(Vector2(100.0f * i, 0.0f)));
  sim.deleteAgent(ids[1]);
  sim.deleteAgent(ids[4]);
  EXPECT_EQ(sim.getNumAgents(), 6);
  EXPECT_EQ(sim.getAgentPosition(ids[1]), Vector2(100.0f, 0.0f));

  sim.doStep执行步骤();
  EXPECT_EQ(sim.getNumAgents(), 4);
  EXPECT_THROW(sim.getAgentPosition(ids[1]), std::out_of_range);
  EXPECT_THROW(sim.getAgentPosition(ids[4]), std::out_of_range);
  // The survivors stand 100 or more apart, so an id resolved to the wrong slot shows at once. With
  // ids[1] gone and the list closed up, slot 2 holds the agent from 300, while ids[2] must still
  // read 200.
  for (int i : {0, 2, 3, 5}) EXPECT_EQ(sim.getAgentPosition(ids[i]), Vector2(100.0f * i, 0.0f)) << i;
}

// Waves of enemies, each wave dying before the next one comes but for one veteran of the first:
// every id, old or new, still leads to its own agent, and every dead one is unknown.
TEST_F(AgentBookkeepingTest, IdsStayRightThroughWavesOfDeathsAndArrivals) {
  useGameDefaults();
  sim.setTimeStep(0.0f);  // nobody moves, so each agent must stay on its own spot
  // No two agents of the whole test share a spot: agent 3 of wave 2 stands at (300, 200), so a
  // mix-up between waves shows as clearly as one within a wave.
  auto spot = [](int wave, int i) { return Vector2(100.0f * i, 100.0f * wave); };
  const int veteran = sim.addAgent添加物体(Vector2(-500.0f, -500.0f));
  std::vector<int> previous;
  for (int wave = 0; wave < 6; ++wave) {
    // The old wave is deleted before the new one is added but leaves only in the step below, so a
    // single step has to handle both the removals and the arrivals.
    for (int id : previous) sim.deleteAgent(id);
    std::vector<int> current;
    // The waves grow from 5 to 20 agents, so the list ends each step longer than before even
    // though nearly all of the earlier agents left it.
    for (int i = 0; i < 5 + 3 * wave; ++i) current.push_back(sim.addAgent添加物体(spot(wave, i)));
    sim.doStep执行步骤();
    // The extra one is the veteran, which outlives every wave.
    ASSERT_EQ(sim.getNumAgents(), static_cast<int>(current.size()) + 1) << wave;
    EXPECT_EQ(sim.getAgentPosition(veteran), Vector2(-500.0f, -500.0f)) << wave;
    for (int id : previous) EXPECT_THROW(sim.getAgentPosition(id), std::out_of_range) << wave;
    for (int i = 0; i < static_cast<int>(current.size()); ++i) {
      EXPECT_EQ(sim.getAgentPosition(current[i]), spot(wave, i)) << wave << " " << i;
    }
    previous = current;
  }
  // The veteran goes too: with nobody left, old ids stay unknown and new ones are found.
  sim.deleteAgent(veteran);
  for (int id : previous) sim.deleteAgent(id);
  sim.doStep执行步骤();
  EXPECT_EQ(sim.getNumAgents(), 0);
  EXPECT_THROW(sim.getAgentPosition(veteran), std::out_of_range);
  EXPECT_THROW(sim.getAgentPosition(previous.back()), std::out_of_range);
  const int newcomer = sim.addAgent添加物体(Vector2(7.0f, 7.0f));
  EXPECT_EQ(sim.getAgentPosition(newcomer), Vector2(7.0f, 7.0f));
  // An id that has not been handed out yet is as unknown as a dead one.
  EXPECT_THROW(sim.getAgentPosition(newcomer + 1), std::out_of_range);
}

// One agent leaves and one arrives between two steps, so the count is 3 before and after. The
// count alone therefore cannot reveal that the crowd changed.
TEST_F(AgentBookkeepingTest, DeleteAndAddInOneFrameKeepsTheCountAndTheNextStepSeesOnlyTheNewAgent) {
  useGameDefaults();
  const int watcher = sim.addAgent添加物体(Vector2(0.0f, 0.0f));
  const int doomed = sim.addAgent添加物体(Vector2(2.0f, 0.0f));
  sim.addAgent添加物体(Vector2(50.0f, 50.0f));
  sim.doStep执行步骤();
  ASSERT_EQ(sim.getNumAgents(), 3);

  sim.deleteAgent(doomed);
  const int newcomer = sim.addAgent添加物体(Vector2(-2.0f, 0.0f));
  sim.doStep执行步骤();

  EXPECT_EQ(sim.getNumAgents(), 3);
  // Only the newcomer, 2 away, can be a neighbour: the agent at (50, 50) is about 70.7 away, far
  // beyond the neighbour distance, and the doomed one left at the start of this step.
  ASSERT_EQ(sim.getAgentNumAgentNeighbors(watcher), 1);
  EXPECT_EQ(sim.getAgentAgentNeighbor(watcher, 0), newcomer);
  EXPECT_EQ(sim.queryNearAgent查询代理附近(Vector2(-2.0f, 0.0f), 0.5f), newcomer);
  EXPECT_EQ(sim.queryNearAgent查询代理附近(Vector2(2.0f, 0.0f), 0.5f), -1);
}

// Removing the first agent moves all the others down one slot. Neighbours must still be reported
// as ids, not as slots from before the shift.
TEST_F(AgentBookkeepingTest, NeighbourIdsStayRightAfterDeletionsShiftTheList) {
  useGameDefaults();
  const int a = sim.addAgent添加物体(Vector2(0.0f, 0.0f));
  const int b = sim.addAgent添加物体(Vector2(1.0f, 0.0f));
  const int c = sim.addAgent添加物体(Vector2(2.0f, 0.0f));
  const int d = sim.addAgent添加物体(Vector2(3.5f, 0.0f));
  sim.deleteAgent(a);
  sim.doStep执行步骤();

  // b's neighbours by distance: c, then d.
  ASSERT_EQ(sim.getAgentNumAgentNeighbors(b), 2);
  EXPECT_EQ(sim.getAgentAgentNeighbor(b, 0), c);
  EXPECT_EQ(sim.getAgentAgentNeighbor(b, 1), d);
  // Reading past the end of the neighbour list throws; b has two neighbours, so 2 is the first bad
  // index.
  EXPECT_THROW(sim.getAgentAgentNeighbor(b, 2), std::out_of_range);
}

// Two setters differ only in the case of their first letter: setAgentPosition throws on an unknown
// id, while SetAgentPosition ignores it. Swapping one for the other changes how a stale id is
// handled.
TEST_F(AgentBookkeepingTest, UnknownIdsAreErrorsExceptForTheSafePositionSetter) {
  useGameDefaults();
  const int id = sim.addAgent添加物体(Vector2(1.0f, 1.0f));
  const int unknown = id + 1000;
  EXPECT_THROW(sim.getAgentPosition(unknown), std::out_of_range);
  EXPECT_THROW(sim.setAgentPosition(unknown, Vector2()), std::out_of_range);
  EXPECT_THROW(sim.deleteAgent(unknown), std::out_of_range);
  EXPECT_NO_THROW(sim.SetAgentPosition(unknown, Vector2(9.0f, 9.0f)));
  EXPECT_EQ(sim.getAgentPosition(id), Vector2(1.0f, 1.0f));
  sim.SetAgentPosition(id, Vector2(3.0f, 4.0f));
  EXPECT_EQ(sim.getAgentPosition(id), Vector2(3.0f, 4.0f));
}

// ---- nearest agent ----

struct NearCase {
  const char* name;
  Vector2 agent;
  Vector2 point;
  float radius;
  // False means the query must answer -1 although the agent is in the crowd.
  bool found;
};

// Combines the simulator fixture with one NearCase per test, so every case starts with a simulator
// of its own.
class NearestAgentTest : public SimulatorTest, public ::testing::WithParamInterface<NearCase> {};

TEST_P(NearestAgentTest, FindsOnlyAgentsStrictlyInsideTheRadius) {
  const NearCase& c = GetParam();
  useGameDefaults();
  const int id = sim.addAgent添加物体(c.agent);
  // The query knows only agents that have been through a step, so without this one every case
  // would answer -1.
  sim.doStep执行步骤();
  EXPECT_EQ(sim.queryNearAgent查询代理附近(c.point, c.radius), c.found ? id : -1);
}

// The two boundary cases use values a float holds exactly, such as 10 - 8.5 = 1.5, so they test
// the strict comparison itself and not rounding. At exactly the radius an agent is not found; at
// 1.49 it is.
INSTANTIATE_TEST_SUITE_P(
    Radius, NearestAgentTest,
    ::testing::Values(NearCase{"AtExactlyTheRadiusOnX", {1.5f, 0.0f}, {0.0f, 0.0f}, 1.5f, false},
                      NearCase{"AtExactlyTheRadiusOnY", {10.0f, 8.5f}, {10.0f, 10.0f}, 1.5f, false},
                      NearCase{"JustInside", {1.49f, 0.0f}, {0.0f, 0.0f}, 1.5f, true},
                      NearCase{"OnThePoint", {-3.0f, 7.0f}, {-3.0f, 7.0f}, 1.5f, true},
                      NearCase{"FarAway", {30.0f, 0.0f}, {0.0f, 0.0f}, 1.5f, false}),
    [](const ::testing::TestParamInfo<NearCase>& info) { return info.param.name; });

TEST_F(AgentBookkeepingTest, NearestQueryReturnsTheClosestOfManyAndMinusOneWhenEmpty) {
  useGameDefaults();
  // Asked before any step and again after a step over no agents, since the query must cope both
  // with nothing prepared and with an empty crowd.
  EXPECT_EQ(sim.queryNearAgent查询代理附近(Vector2(), 1.5f), -1);
  sim.doStep执行步骤();
  EXPECT_EQ(sim.queryNearAgent查询代理附近(Vector2(), 1.5f), -1);

  // A grid of 8 columns and 5 rows, 3 apart; the integer division i / 8 picks the row, so agent 39
  // stands at (21, 12).
  for (int i = 0; i < 40; ++i) sim.addAgent添加物体(Vector2(3.0f * (i % 8), 3.0f * (i / 8)));
  const int target = sim.addAgent添加物体(Vector2(7.4f, 5.6f));  // between four others
  sim.doStep执行步骤();
  // The target is about 0.14 from this point, and the next nearest agent, at (6, 6), about 1.58.
  EXPECT_EQ(sim.queryNearAgent查询代理附近(Vector2(7.5f, 5.5f), 1.5f), target);
}

// Which agents the query can return is settled by the last step: additions and deletions made
// since then do not show until the next one.
TEST_F(AgentBookkeepingTest, NearestQuerySeesTheCrowdOfTheLastStep) {
  useGameDefaults();
  const int id = sim.addAgent添加物体(Vector2(4.0f, 4.0f));
  EXPECT_EQ(sim.queryNearAgent查询代理附近(Vector2(4.0f, 4.0f), 1.5f), -1) << "added since the last step";
  sim.doStep执行步骤();
  EXPECT_EQ(sim.queryNearAgent查询代理附近(Vector2(4.0f, 4.0f), 1.5f), id);
  sim.deleteAgent(id);
  EXPECT_EQ(sim.queryNearAgent查询代理附近(Vector2(4.0f, 4.0f), 1.5f), id) << "deleted, but not stepped yet";
  sim.doStep执行步骤();
  EXPECT_EQ(sim.queryNearAgent查询代理附近(Vector2(4.0f, 4.0f), 1.5f), -1);
}

TEST_F(AgentBookkeepingTest, NearestQueryUsesWhereAgentsAreNowNotWhereTheStepStarted) {
  useGameDefaults();
  // Running at full speed it covers 0.5 per step, far more than the query radius below.
  const int runner = sim.addAgent添加物体(Vector2(0.0f, 0.0f));
  // Both the wish and the current velocity are set, so the runner is already at speed when the
  // step begins.
  sim.setAgentPrefVelocity给予代理移动的速度(runner, Vector2(2.0f, 0.0f));
  sim.setAgentVelocity(runner, Vector2(2.0f, 0.0f));
  sim.doStep执行步骤();
  const Vector2 now = sim.getAgentPosition(runner);
  // Guards the check below: only when the runner has moved well beyond the radius of 0.1 would a
  // query using its starting position miss it.
  ASSERT_GT(now.x, 0.4f);
  EXPECT_EQ(sim.queryNearAgent查询代理附近(now, 0.1f), runner);

  // No step follows this move. Membership in the crowd waits for a step, but positions are read as
  // they are now; the 0.3 shift is three times the query radius, so the old position would not do.
  sim.SetAgentPosition(runner, Vector2(now.x + 0.3f, 0.0f));  // knocked back
  EXPECT_EQ(sim.queryNearAgent查询代理附近(Vector2(now.x + 0.3f, 0.0f), 0.1f), runner);
}

// Compares the query with a plain search over all agents, which is slow but obviously right. The
// fixed seed makes a failure repeatable.
TEST_F(AgentBookkeepingTest, NearestQueryIsExactAfterMovesAndTeleports) {
  useGameDefaults();
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> coordinate(-20.0f, 20.0f);
  std::vector<int> ids;
  for (int i = 0; i < 400; ++i) {
    ids.push_back(sim.addAgent添加物体(Vector2(coordinate(rng), coordinate(rng))));
    sim.setAgentPrefVelocity给予代理移动的速度(ids.back(), Vector2(coordinate(rng), coordinate(rng)) * 0.1f);
  }
  sim.doStep执行步骤();
  sim.doStep执行步骤();
  // Moves eleven agents anywhere on the field after the last step, so whatever the step arranged
  // by position no longer fits them.
  for (int i = 0; i < 400; i += 37) sim.SetAgentPosition(ids[i], Vector2(coordinate(rng), coordinate(rng)));

  for (int q = 0; q < 300; ++q) {
    const Vector2 point(coordinate(rng), coordinate(rng));
    int expected = -1;
    // Holds the squared distance to beat. Starting at the squared radius and comparing with a
    // strict less-than gives the same boundary rule as the query.
    float best = 4.0f;  // radius 2
    for (int id : ids) {
      const float d = absSq(sim.getAgentPosition(id) - point);
      if (d < best) {
        best = d;
        expected = id;
      }
    }
    EXPECT_EQ(sim.queryNearAgent查询代理附近(point, 2.0f), expected) << point.x << "," << point.y;
  }
}

// ---- time ----

// A jostling crowd, some of it overlapping and one pair on the very same spot.
std::vector<int> addJostlingCrowd(RVO动态避障器管理器Mgr& sim) {
  std::vector<int> ids;
  for (int i = 0; i < 30; ++i) {
    // The spacing of 0.7 is less than 0.9, two radii of 0.45, so neighbours in a row or column
    // overlap from the start.
    ids.push_back(sim.addAgent添加物体(Vector2(0.7f * (i % 6), 0.7f * (i / 6))));
    sim.setAgentPrefVelocity给予代理移动的速度(ids.back(), Vector2(1.0f, -0.5f));
  }
  ids.push_back(sim.addAgent添加物体(Vector2(0.0f, 0.0f)));
  return ids;
}

// Keeps the order of the ids, so two results can be compared element by element.
std::vector<Vector2> positionsOf(const RVO动态避障器管理器Mgr& sim, const std::vector<int>& ids) {
  std::vector<Vector2> positions;
  for (int id : ids) positions.push_back(sim.getAgentPosition(id));
  return positions;
}

// Plays the same scene twice, four steps straight through and then two steps, a pause and two
// more. The positions must match exactly, so a paused step may leave nothing behind that alters
// later ones.
TEST_F(AgentBookkeepingTest, TimeStepZeroFreezesTheCrowdAndResumingCarriesOnAsIfNothingHappened) {
  useGameDefaults();
  std::vector<int> ids = addJostlingCrowd(sim);
  sim.doStep执行步骤();
  sim.doStep执行步骤();
  const std::vector<Vector2> unpaused = [&] {
    sim.doStep执行步骤();
    sim.doStep执行步骤();
    return positionsOf(sim, ids);
  }();

  // The rebuilt crowd gets higher ids, because the counter survives Clear, so the match also
  // requires that ids do not influence movement.
  sim.Clear();
  useGameDefaults();
  ids = addJostlingCrowd(sim);
  sim.doStep执行步骤();
  sim.doStep执行步骤();
  const std::vector<Vector2> before = positionsOf(sim, ids);
  const float time = sim.getGlobalTime();
  sim.setTimeStep(0.0f);
  // doStep returns the global time, which a step of zero length leaves exactly where it was.
  for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(sim.doStep执行步骤(), time);
  EXPECT_EQ(positionsOf(sim, ids), before);

  sim.setTimeStep(0.25f);
  sim.doStep执行步骤();
  sim.doStep执行步骤();
  EXPECT_EQ(positionsOf(sim, ids), unpaused);
}

// Paused steps that follow one another have nothing to redo, unless the crowd changed between
// them: what changed must show in the nearest-agent query after the next paused step.
TEST_F(AgentBookkeepingTest, PausedStepsSeeWhatChangedDuringThePause) {
  struct Case {
    const char* name;
    // Set when the change deletes ids[0]; the final loop then starts at 1, because asking for a
    // removed agent throws.
    bool deletesFirst;
    // Changes the paused crowd; returns the point to look at and the id expected there.
    std::function<std::pair<Vector2, int>(RVO动态避障器管理器Mgr&, const std::vector<int>&)> change;
  };
  const Case cases[] = {
      {"nothing", false, [](RVO动态避障器管理器Mgr& s, const std::vector<int>& ids) {
         return std::pair{s.getAgentPosition(ids[7]), ids[7]};
       }},
      {"an arrival", false, [](RVO动态避障器管理器Mgr& s, const std::vector<int>&) {
         return std::pair{Vector2(60.0f, 60.0f), s.addAgent添加物体(Vector2(60.0f, 60.0f))};
       }},
      {"a death at the front, shifting everyone", true, [](RVO动态避障器管理器Mgr& s, const std::vector<int>& ids) {
         s.deleteAgent(ids[0]);
         // Read while the deleted agent is still in the list. Its nearest companion is 4 away,
         // outside the query radius of 1.5, so the right answer after the step is -1.
         return std::pair{s.getAgentPosition(ids[0]), -1};
       }},
      {"the last agent of a shifted list", true, [](RVO动态避障器管理器Mgr& s, const std::vector<int>& ids) {
         s.deleteAgent(ids[0]);
         // This agent drops from slot 23 to slot 22, so anything prepared for the old list length
         // or order would miss it.
         return std::pair{s.getAgentPosition(ids.back()), ids.back()};
       }},
      {"a teleport", false, [](RVO动态避障器管理器Mgr& s, const std::vector<int>& ids) {
         s.SetAgentPosition(ids[3], Vector2(-70.0f, 5.0f));
         return std::pair{Vector2(-70.0f, 5.0f), ids[3]};
       }},
  };
  for (const Case& c : cases) {
    sim.Clear();
    useGameDefaults();
    std::vector<int> ids;
    // Spaced 4 apart, so a query of radius 1.5 at one agent's spot can find no other.
    for (int i = 0; i < 24; ++i) ids.push_back(sim.addAgent添加物体(Vector2(4.0f * (i % 6), 4.0f * (i / 6))));
    sim.doStep执行步骤();
    sim.setTimeStep(0.0f);
    // Two paused steps come before the change, so the simulator is already in the state where it
    // has nothing to redo when the change arrives.
    sim.doStep执行步骤();
    sim.doStep执行步骤();
    const auto [point, expected] = c.change(sim, ids);
    sim.doStep执行步骤();
    sim.doStep执行步骤();
    EXPECT_EQ(sim.queryNearAgent查询代理附近(point, 1.5f), expected) << c.name;
    // The agents are well within neighbour distance of one another, so empty lists here come from
    // the pause and not from the spacing.
    for (std::size_t i = c.deletesFirst ? 1 : 0; i < ids.size(); ++i) {
      EXPECT_EQ(sim.getAgentNumAgentNeighbors(ids[i]), 0) << c.name << ": no lists while paused";
    }
  }
}

TEST_F(AgentBookkeepingTest, StepAdvancesFromTheSetGlobalTime) {
  useGameDefaults();
  sim.setGlobalTime(5.0f);
  EXPECT_FLOAT_EQ(sim.doStep执行步骤(), 5.25f);
  EXPECT_FLOAT_EQ(sim.getGlobalTime(), 5.25f);
}

// Two agents on the same spot with the same velocity give ORCA no direction to separate along.
TEST_F(AgentBookkeepingTest, AgentsOnTheSameSpotSeparate) {
  useGameDefaults();
  const int a = sim.addAgent添加物体(Vector2(1.0f, 1.0f));
  const int b = sim.addAgent添加物体(Vector2(1.0f, 1.0f));
  for (int frame = 0; frame < 8; ++frame) sim.doStep执行步骤();
  const Vector2 pa = sim.getAgentPosition(a);
  const Vector2 pb = sim.getAgentPosition(b);
  // Normalising the zero offset between the two would give NaN, so the coordinates are checked
  // before the distance is.
  ASSERT_TRUE(std::isfinite(pa.x) && std::isfinite(pa.y) && std::isfinite(pb.x) && std::isfinite(pb.y));
  // Two radii of 0.45 make 0.9 the distance of just touching; five percent less, 0.855, is
  // accepted.
  EXPECT_GE(abs(pa - pb), 0.9f * 0.95f);
}

// ---- partitions ----

std::vector<Vector2> runScene(RVO动态避障器管理器Mgr& sim, int workers, int agents, int threads = 1) {
  sim.Clear();
  // Must follow Clear, which resets the partition count to the hardware default.
  sim.SetNumWorkers(workers);
  sim.SetNumThreads(threads);
  sim.setTimeStep(0.25f);
  sim.setAgentDefaults(10.0f, 10, 5.0f, 5.0f, 0.45f, 2.0f, Vector2());
  std::vector<int> ids;
  for (int i = 0; i < agents; ++i) {
    ids.push_back(sim.addAgent添加物体(Vector2(1.1f * (i % 7), 1.3f * (i / 7))));
    // Odd agents head right and even ones left, so neighbours in a row keep getting in each
    // other's way.
    sim.setAgentPrefVelocity给予代理移动的速度(ids.back(), Vector2(i % 2 ? 1.0f : -1.0f, 0.5f));
  }
  for (int frame = 0; frame < 12; ++frame) {
    if (frame == 5) sim.deleteAgent(ids[3]);  // changes the count the partitions were cut for
    sim.doStep执行步骤();
  }
  std::vector<Vector2> positions;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i != 3) positions.push_back(sim.getAgentPosition(ids[i]));
  }
  return positions;
}

// Exact equality holds only if no agent's result depends on which partition computes it or on what
// was computed before it. With 64 partitions for 40 agents, some have no agent at all.
TEST_F(AgentBookkeepingTest, PartitionCountChangesNothingButTheOrderOfWork) {
  const std::vector<Vector2> single = runScene(sim, 1, 40);
  for (int workers : {2, 3, 7, 64}) {
    EXPECT_EQ(runScene(sim, workers, 40), single) << workers << " partitions";
  }
}

// Partitions on threads of their own: bit for bit the positions of one thread, and every agent's
// lists still read back from its own partition's buffers.
TEST_F(AgentBookkeepingTest, ThreadsChangeNothing) {
  const std::vector<Vector2> single = runScene(sim, 8, 300);
  for (int threads : {2, 4, 8}) {
    EXPECT_EQ(runScene(sim, 8, 300, threads), single) << threads << " threads";
    EXPECT_EQ(sim.GetNumThreads(), threads);
  }
  // Asks for 8 threads with only 3 partitions; the thread count is cut down to the partitions
  // while the result stays the same.
  EXPECT_EQ(runScene(sim, 3, 300, 8), single);
  EXPECT_EQ(sim.GetNumThreads(), 3) << "never more threads than partitions";
  // The scene's agents took the 300 ids before this one; the fourth was deleted.
  const int next = sim.addAgent添加物体(Vector2(100.0f, 100.0f));
  int crowded = 0;
  // If next were 1300, the scene would own ids 1000 to 1299, and the deleted fourth agent would be
  // 1003, which is next - 297. Asking for that one would throw.
  for (int id = next - 300; id < next; ++id) {
    if (id == next - 297) continue;
    const int n = sim.getAgentNumAgentNeighbors(id);
    crowded += n == 10;
    for (int k = 0; k < n; ++k) EXPECT_NE(sim.getAgentAgentNeighbor(id, k), id);
    // The scene has no obstacles, so each neighbour accounts for exactly one ORCA line.
    EXPECT_EQ(sim.getAgentOrcaLines(id).size(), static_cast<std::size_t>(n)) << id;
  }
  // Makes sure the loop above really read many full lists of ten and did not pass on empty ones.
  EXPECT_GT(crowded, 200);
}

TEST_F(AgentBookkeepingTest, WorkerCountDefaultsToTheHardwareThreads) {
  // hardware_concurrency may return 0 when the number is unknown, and there must be at least one
  // worker.
  const int hardware = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  EXPECT_EQ(sim.GetNumWorkers(), hardware);
  sim.SetNumWorkers(3);
  EXPECT_EQ(sim.GetNumWorkers(), 3);
  // Zero is not a count but a request to go back to the default.
  sim.SetNumWorkers(0);
  EXPECT_EQ(sim.GetNumWorkers(), hardware);
  sim.SetNumWorkers(5);
  sim.Clear();
  EXPECT_EQ(sim.GetNumWorkers(), hardware);
}

// ---- memory ----

// Once the crowd has settled around the player, a step allocates nothing, on one thread or on
// several: enemies jostling around the player between a few crates, every preferred velocity
// refreshed before every step as the agent component does it.
TEST_F(AgentBookkeepingTest, SteadyStepsAllocateNothing) {
  for (int threads : {1, 4}) {
    sim.Clear();
    useGameDefaults();
    sim.SetNumWorkers(8);
    sim.SetNumThreads(threads);
    for (const Vector2 centre : {Vector2(-6.0f, 4.0f), Vector2(5.0f, -5.0f), Vector2(8.0f, 7.0f)}) {
      sim.addObstacle添加障碍物体({centre + Vector2(1.5f, 1.0f), centre + Vector2(-1.5f, 1.0f),
                                  centre + Vector2(-1.5f, -1.0f), centre + Vector2(1.5f, -1.0f)});
    }
    // Comes after the last crate and before the visibility queries that place the agents around
    // them.
    sim.processObstacles();
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> coordinate(-20.0f, 20.0f);
    std::uniform_real_distribution<float> draw(0.0f, 1.0f);
    std::vector<int> ids;
    while (ids.size() < 800) {
      const Vector2 at(coordinate(rng), coordinate(rng));
      // A sight line from a point to itself turns the visibility test into a clearance test: a
      // spot with a crate edge within 0.5 is rejected and drawn again until 800 agents are placed.
      if (sim.queryVisibility(at, at, 0.5f)) ids.push_back(sim.addAgent添加物体(at));
    }
    auto step = [&] {
      for (int id : ids) {
        sim.setAgentPrefVelocity给予代理移动的速度(
            id, preferredVelocityToward(sim.getAgentPosition(id), Vector2(), 20.0f, draw(rng), draw(rng)));
      }
      sim.doStep执行步骤();
    };
    // The warm-up lets every buffer grow to the size the settled crowd needs; counting from the
    // first frame would include that growth.
    for (int frame = 0; frame < 150; ++frame) step();

    // Created only now, after the warm-up, so it reports just the allocations of the 60 steps that
    // follow.
    wl::test::AllocationCounter counter;
    for (int frame = 0; frame < 60; ++frame) step();
    EXPECT_EQ(counter.allocations(), 0u) << threads << " threads";
    int touching = 0;
    // Counts agents with a crate among their neighbours, since zero allocations would prove little
    // if the obstacle code had never run.
    for (int id : ids) touching += sim.getAgentNumObstacleNeighbors(id) > 0;
    EXPECT_GT(touching, 100) << "the crates never came into play";
  }
}

// ---- clearing ----

TEST_F(AgentBookkeepingTest, ClearEmptiesEverything) {
  useGameDefaults();
  sim.addAgent添加物体(Vector2(0.0f, 0.0f));
  // This triangle lies across the line y = 0 between x = -1 and x = 0, so it would block the sight
  // line checked below if Clear left it behind.
  sim.addObstacle添加障碍物体({Vector2(1.0f, 1.0f), Vector2(-1.0f, 1.0f), Vector2(-1.0f, -1.0f)});
  sim.processObstacles();
  sim.doStep执行步骤();
  sim.Clear();

  EXPECT_EQ(sim.getNumAgents(), 0);
  EXPECT_EQ(sim.getNumObstacleVertices(), 0);
  EXPECT_EQ(sim.getGlobalTime(), 0.0f);
  // Clear puts back the simulator's own time step of 0.1 in place of the one the game defaults
  // set.
  EXPECT_FLOAT_EQ(sim.getTimeStep(), 0.1f);
  EXPECT_EQ(sim.queryNearAgent查询代理附近(Vector2(0.0f, 0.0f), 1.5f), -1);
  EXPECT_TRUE(sim.queryVisibility(Vector2(-5.0f, 0.0f), Vector2(5.0f, 0.0f), 0.0f));
  EXPECT_EQ(sim.addAgent添加物体(Vector2(0.0f, 0.0f)), -1);
}

// ---- per-agent settings ----

TEST_F(AgentBookkeepingTest, MaxNeighborsKeepsOnlyTheNearest) {
  useGameDefaults();
  const int centre = sim.addAgent添加物体(Vector2(0.0f, 0.0f));
  const int nearest = sim.addAgent添加物体(Vector2(0.0f, 1.2f));
  sim.addAgent添加物体(Vector2(2.0f, 0.0f));
  sim.addAgent添加物体(Vector2(-3.0f, 0.0f));
  // Three agents are in range, at 1.2, 2 and 3; with room for one, only the nearest may stay.
  sim.setAgentMaxNeighbors(centre, 1);
  sim.doStep执行步骤();
  ASSERT_EQ(sim.getAgentNumAgentNeighbors(centre), 1);
  EXPECT_EQ(sim.getAgentAgentNeighbor(centre, 0), nearest);

  sim.setAgentMaxNeighbors(centre, 10);
  sim.setAgentNeighborDist(centre, 2.5f);  // the agent at distance 3 drops out
  sim.doStep执行步骤();
  EXPECT_EQ(sim.getAgentNumAgentNeighbors(centre), 2);
}

// Agents that have never searched start from a range guessed from the whole crowd's density,
// which is far too wide in a tight clump and far too narrow for stragglers: every agent must
// still keep exactly its ten nearest within the neighbour distance, in the first step of a
// crowd and when it joins a crowd that has settled.
TEST_F(AgentBookkeepingTest, AgentsNewToTheCrowdKeepTheirNearestNeighbours) {
  useGameDefaults();
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> clump(-1.5f, 1.5f);
  std::uniform_real_distribution<float> field(-60.0f, 60.0f);
  std::vector<int> ids;
  // 400 agents share a square of side 3, while the 120 that follow spread over one of side 120,
  // which gives the two extremes of density.
  for (int i = 0; i < 400; ++i) ids.push_back(sim.addAgent添加物体(Vector2(clump(rng), clump(rng))));
  for (int i = 0; i < 120; ++i) ids.push_back(sim.addAgent添加物体(Vector2(field(rng), field(rng))));
  // A row of stragglers spaced unevenly, so no two of an agent's neighbours are equally near.
  for (int i = 0; i < 30; ++i) ids.push_back(sim.addAgent添加物体(Vector2(20.0f + 0.7f * i + 0.013f * i * i, -30.0f)));

  auto expectNearest = [&](const std::vector<int>& checked) {
    std::vector<Vector2> before;
    // Neighbours are searched from where agents stand when the step begins. The step then moves
    // them, so the expected lists need the positions from before it.
    for (int id : ids) before.push_back(sim.getAgentPosition(id));
    sim.doStep执行步骤();
    for (int id : checked) {
      const std::size_t self = static_cast<std::size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
      std::vector<std::pair<float, int>> byDistance;
      for (std::size_t k = 0; k < ids.size(); ++k) {
        const float distSq = absSq(before[k] - before[self]);
        // 100 is the square of the neighbour distance of 10; an agent at exactly that distance
        // does not count.
        if (k != self && distSq < 100.0f) byDistance.push_back({distSq, ids[k]});
      }
      std::sort(byDistance.begin(), byDistance.end());
      byDistance.resize(std::min<std::size_t>(byDistance.size(), 10));
      ASSERT_EQ(sim.getAgentNumAgentNeighbors(id), static_cast<int>(byDistance.size())) << "agent " << id;
      for (std::size_t n = 0; n < byDistance.size(); ++n)
        EXPECT_EQ(sim.getAgentAgentNeighbor(id, static_cast<int>(n)), byDistance[n].second) << "agent " << id;
    }
  };
  expectNearest(ids);
  for (int step = 0; step < 5; ++step) sim.doStep执行步骤();
  std::vector<int> newcomers;
  // One newcomer lands inside the clump, one in a far corner and one beside the row of stragglers,
  // so each meets a different density.
  for (const Vector2 at : {Vector2(0.2f, 0.1f), Vector2(55.0f, 55.0f), Vector2(21.0f, -29.5f)}) {
    newcomers.push_back(sim.addAgent添加物体(at));
    ids.push_back(newcomers.back());
  }
  expectNearest(newcomers);
}

TEST_F(AgentBookkeepingTest, ChosenVelocityKeepsToEveryOrcaHalfPlaneWhenThatIsPossible) {
  useGameDefaults();
  std::vector<int> ids;
  for (int i = 0; i < 25; ++i) {
    ids.push_back(sim.addAgent添加物体(Vector2(1.5f * (i % 5), 1.5f * (i / 5))));
    sim.setAgentPrefVelocity给予代理移动的速度(ids.back(), Vector2(i % 3 - 1.0f, i % 2 - 0.5f));
  }
  for (int frame = 0; frame < 4; ++frame) sim.doStep执行步骤();
  int checkedLines = 0;
  for (int id : ids) {
    const Vector2 v = sim.getAgentVelocity(id);
    EXPECT_LE(abs(v), sim.getAgentMaxSpeed(id) * 1.0001f);
    for (const Line& line : sim.getAgentOrcaLines(id)) {
      // The determinant is negative when v lies to the left of the line, the permitted side. For a
      // line through the origin along (1, 0) and v = (0, 1) it is -1. The small allowance covers
      // rounding.
      EXPECT_LE(det(line.direction, line.point - v), 1e-4f) << "agent " << id;
      ++checkedLines;
    }
  }
  // Without enough lines the loop above would pass without having tested anything.
  EXPECT_GT(checkedLines, 50);
}

}  // namespace
}  // namespace RVO::testing
