/*
 * Drives the shared hub object that lends per-frame calls and coroutines to code that is not
 * itself a component. Tests add bound listeners or start routines through the manager, advance the
 * engine by whole frames and compare counts. The manager and its listeners outlast an engine
 * restart, while the hub object must exist exactly once before and after scene loads. Because the
 * manager is shared by all tests, those that add listeners take them off again before their local
 * counters go out of scope.
 */
#include "core/MonoMgr.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tests/support/game/GameTest.h"

namespace {

struct Counter {
  int calls = 0;
  void Tick() { ++calls; }
};

// The hub is found by its object name among the live roots, so a second hub made by mistake would
// raise the count to 2.
int CountHubs() {
  int n = 0;
  for (auto& root : wl::World::Get().roots())
    n += !root->IsDestroyed() && root->name() == "MonoController公共模块组件";
  return n;
}

class MonoMgrTest : public wl::test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    wl::SceneManager::Register("hub-a", [] { wl::GameObject::Create("a"); });
    wl::SceneManager::Register("hub-b", [] { wl::GameObject::Create("b"); });
  }
};

// Waits a frame before writing, which lets a test tell starting from finishing. The argument is
// taken by value so that it stays in the coroutine frame across the wait, and it must hold a
// std::string or be empty, since any_cast throws on another type.
wl::Routine Record(std::vector<std::string>* seen, std::any value) {
  co_await wl::NextFrame{};
  seen->push_back(value.has_value() ? std::any_cast<std::string>(value) : std::string("none"));
}

// Counts before it waits, so the start itself gives 1 and every later frame adds 1. It never ends
// by itself.
wl::Routine CountFrames(int* frames) {
  for (;;) {
    ++*frames;
    co_await wl::NextFrame{};
  }
}

}  // namespace

TEST_F(MonoMgrTest, OneHubObjectServesEveryAccessAndSurvivesSceneLoads) {
  MonoController公共模块组件& hub = MonoMgr::GetInstance().Controller();
  Counter c;
  MonoMgr::GetInstance().AddUpdateListener({&c, &Counter::Tick});
  MonoMgr::GetInstance().StartCoroutine开启协程(CountFrames(&c.calls));
  EXPECT_EQ(CountHubs(), 1);
  EXPECT_EQ(&MonoMgr::GetInstance().Controller(), &hub);
  wl::SceneManager::LoadScene("hub-a");
  EXPECT_EQ(CountHubs(), 1);
  EXPECT_EQ(&MonoMgr::GetInstance().Controller(), &hub);
  MonoMgr::GetInstance().RemoveUpdateListener({&c, &Counter::Tick});
}

TEST_F(MonoMgrTest, PerFrameListenersFollowTheMulticastRules) {
  auto& mono = MonoMgr::GetInstance();
  Counter c, other;
  const Action<> tick{&c, &Counter::Tick};
  mono.AddUpdateListener(tick);
  mono.AddUpdateListener(tick);
  Step();
  EXPECT_EQ(c.calls, 2) << "added twice runs twice per frame";
  mono.RemoveUpdateListener(tick);
  Step();
  EXPECT_EQ(c.calls, 3) << "one removal leaves one";
  mono.RemoveUpdateListener({&other, &Counter::Tick});
  Step();
  EXPECT_EQ(c.calls, 4) << "removing an unknown listener changes nothing";
  mono.RemoveUpdateListener(tick);
  Step();
  EXPECT_EQ(c.calls, 4);
}

TEST_F(MonoMgrTest, FixedStepListenersRunOncePerFixedStep) {
  auto& mono = MonoMgr::GetInstance();
  Counter c;
  mono.AddFixUpdateListener({&c, &Counter::Tick});
  // The step count is read relative to this moment, because the number of fixed steps in 60 frames
  // depends on the clock, not on the frame count alone.
  const uint64_t before = wl::Time::fixedStepCount();
  Step(60);
  EXPECT_EQ(static_cast<uint64_t>(c.calls), wl::Time::fixedStepCount() - before);
  // Keeps the equality above from passing with zero calls on both sides.
  EXPECT_GT(c.calls, 40);
  mono.RemoveFixUpdateListener({&c, &Counter::Tick});
  const int atRemoval = c.calls;
  Step(10);
  EXPECT_EQ(c.calls, atRemoval);
}

TEST_F(MonoMgrTest, ListenersOutliveAnEngineReset) {
  Counter c;
  MonoMgr::GetInstance().AddUpdateListener({&c, &Counter::Tick});
  Restart();
  EXPECT_EQ(CountHubs(), 1);
  // Three frames must give exactly three calls: zero would mean the restart lost the listener, six
  // that it was hooked up twice.
  Step(3);
  EXPECT_EQ(c.calls, 3);
  MonoMgr::GetInstance().RemoveUpdateListener({&c, &Counter::Tick});
}

TEST_F(MonoMgrTest, RoutineStartedOnTheHubKeepsRunningAcrossSceneSwitches) {
  wl::SceneManager::LoadScene("hub-a");
  int frames = 0;
  wl::RoutineHandle handle = MonoMgr::GetInstance().StartCoroutine开启协程(CountFrames(&frames));
  auto load = wl::SceneManager::LoadSceneAsync("hub-b");
  Step(5);
  ASSERT_TRUE(load->done);
  wl::SceneManager::LoadScene("hub-a");
  Step(2);
  EXPECT_TRUE(handle.IsRunning());
  // One count at the start, five from the first steps and two from the later ones make 8; the
  // immediate scene load between them adds no frame.
  EXPECT_EQ(frames, 8);
  MonoMgr::GetInstance().StopCoroutine关闭协程(handle);
  Step(2);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(frames, 8);
}

TEST_F(MonoMgrTest, RoutinesStartByRegisteredName) {
  std::vector<std::string> seen;
  MonoMgr::GetInstance().Controller().RegisterRoutine("记录", [&seen](std::any value) { return Record(&seen, std::move(value)); });
  MonoMgr::GetInstance().StartCoroutine开启携程("记录", std::string("带参数"));
  // Started without an argument, the routine receives an empty value and records "none".
  MonoMgr::GetInstance().StartCoroutine开启携程("记录");
  EXPECT_TRUE(seen.empty());
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"带参数", "none"}));

  wl::LogCapture log;
  // An unknown name yields a handle that is not running, plus an error line carrying the name.
  EXPECT_FALSE(MonoMgr::GetInstance().StartCoroutine开启携程("没有").IsRunning());
  EXPECT_TRUE(log.Contains("没有", wl::LogLevel::Error));
}
