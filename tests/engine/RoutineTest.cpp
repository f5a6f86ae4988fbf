/*
 * Drives coroutines frame by frame and checks when they resume, finish or are dropped. They start
 * free through Routines::Start or owned by a component through StartCoroutine, and Step then moves
 * the engine on. The routines report through pointers to locals of the test, so those locals must
 * outlive every step that may still resume them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "tests/support/EngineTest.h"

using namespace wl;

namespace {
class Host : public Component {};

// Has no end of its own, so it runs until stopped. The count is 1 as soon as it starts and grows
// by one with each resume.
Routine CountFrames(int* n) {
  for (;;) {
    ++*n;
    co_await NextFrame{};
  }
}

Routine AfterGameSeconds(float s, bool* done) {
  co_await WaitSeconds{s};
  *done = true;
}

Routine AfterRealSeconds(float s, bool* done) {
  co_await WaitRealSeconds{s};
  *done = true;
}

class RoutineTest : public wl::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The waits below are counted in these frames: 0.5 s takes five of them.
    SetFrameSeconds(0.1f);
  }
};
}  // namespace

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWait) {
  int n = 0;
  Routines::Start(CountFrames(&n));
  EXPECT_EQ(n, 1);
  Step(3);
  EXPECT_EQ(n, 4);
}

TEST_F(RoutineTest, GameTimeWaitsStandStillAtScaleZeroButRealTimeRuns) {
  bool game = false, real = false;
  Routines::Start(AfterGameSeconds(0.5f, &game));
  Routines::Start(AfterRealSeconds(0.5f, &real));
  Time::SetTimeScale(0);
  // Ten frames add 1 s of real time but no game time at scale 0, so only the real wait of 0.5 s
  // can end.
  Step(10);
  EXPECT_FALSE(game);
  EXPECT_TRUE(real);
  Time::SetTimeScale(1);
  Step(4);
  EXPECT_FALSE(game);
  Step(1);
  EXPECT_TRUE(game);
}

TEST_F(RoutineTest, GameTimeWaitFollowsTheScale) {
  bool done = false;
  Time::SetTimeScale(2);
  Routines::Start(AfterGameSeconds(1.0f, &done));
  // At scale 2 a 0.1 s frame is worth 0.2 s of game time: four frames reach 0.8 s, the fifth
  // completes the 1 s.
  Step(4);
  EXPECT_FALSE(done);
  Step(1);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, StopsWhenOwnerIsDeactivatedOrDestroyed) {
  int a = 0, b = 0;
  auto* ga = GameObject::Create("a");
  auto* gb = GameObject::Create("b");
  ga->AddComponent<Host>()->StartCoroutine(CountFrames(&a));
  gb->AddComponent<Host>()->StartCoroutine(CountFrames(&b));
  // Both counts go from 1 to 2 here and must stay there, whichever way the owner goes.
  Step(1);
  ga->SetActive(false);
  Destroy(gb);
  Step(3);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  ga->SetActive(true);
  Step(2);
  EXPECT_EQ(a, 2) << "reactivation does not restart a stopped routine";
}

TEST_F(RoutineTest, NotStartedOnAnInactiveOwner) {
  auto* g = GameObject::Create("g");
  auto* h = g->AddComponent<Host>();
  g->SetActive(false);
  LogCapture log;
  int n = 0;
  // The refused body does not even run to its first wait, so n stays 0.
  EXPECT_FALSE(h->StartCoroutine(CountFrames(&n)).IsRunning());
  EXPECT_EQ(n, 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(RoutineTest, WaitsForAnotherRoutineAndSurvivesItsStop) {
  bool childDone = false;
  std::vector<int> order;
  auto child = Routines::Start(AfterGameSeconds(0.3f, &childDone));
  // The handle and the list come in as parameters because a coroutine keeps copies of those in its
  // own frame. Captures would stay in the lambda object, which has to outlive the routine.
  auto parent = [](RoutineHandle h, std::vector<int>* order) -> Routine {
    order->push_back(1);
    co_await h;
    order->push_back(2);
  };
  auto hp = Routines::Start(parent(child, &order));
  Step(2);
  EXPECT_EQ(order, std::vector<int>{1});
  // The child's 0.3 s is over within these two frames, and the parent resumes in them as well,
  // with no further step needed.
  Step(2);
  EXPECT_TRUE(childDone);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_FALSE(hp.IsRunning());

  // Stopping a waiting routine leaves the awaited one running.
  bool other = false;
  auto longer = Routines::Start(AfterGameSeconds(1.0f, &other));
  auto waiter = Routines::Start(parent(longer, &order));
  waiter.Stop();
  Step(11);
  EXPECT_TRUE(other);
}

TEST_F(RoutineTest, AwaitingANestedRoutineRunsItInline) {
  std::vector<int> order;
  auto inner = [](std::vector<int>* o) -> Routine {
    o->push_back(2);
    co_await NextFrame{};
    o->push_back(3);
  };
  auto outer = [inner](std::vector<int>* o) -> Routine {
    o->push_back(1);
    co_await inner(o);
    o->push_back(4);
  };
  Routines::Start(outer(&order));
  // The inner body reaches its first wait inside the same Start call, so 2 is there before any
  // frame has run.
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  Step(3);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RoutineTest, WaitUntilAndFixedStepsAndProgress) {
  bool flag = false;
  int fixedSeen = 0;
  auto cond = [](bool* f, int* fixed) -> Routine {
    // A yielded number becomes the progress that the handle reports.
    co_yield 0.25f;
    co_await WaitUntil{[f] { return *f; }};
    co_yield 0.5f;
    for (int i = 0; i < 3; ++i) {
      co_await WaitFixedStep{};
      ++*fixed;
    }
  };
  auto h = Routines::Start(cond(&flag, &fixedSeen));
  Step(3, 0.02f);
  EXPECT_FLOAT_EQ(h.progress(), 0.25f);
  flag = true;
  Step(1, 0.02f);
  EXPECT_FLOAT_EQ(h.progress(), 0.5f);
  Step(1, 0.06f);  // three fixed steps in one frame
  EXPECT_EQ(fixedSeen, 3);
  EXPECT_FALSE(h.IsRunning());
  // Finishing sets progress to 1, although the last number yielded was 0.5.
  EXPECT_FLOAT_EQ(h.progress(), 1.0f);
}

TEST_F(RoutineTest, StoppingItselfMidRunIsSafe) {
  int after = 0;
  RoutineHandle self;
  auto r = [](RoutineHandle* me, int* after) -> Routine {
    co_await NextFrame{};
    me->Stop();
    co_await NextFrame{};
    ++*after;
  };
  // The routine reads self only after its first wait, by which time this assignment has filled it.
  self = Routines::Start(r(&self, &after));
  Step(3);
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithAnErrorLine) {
  LogCapture log;
  auto r = []() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  };
  auto h = Routines::Start(r());
  // The throw happens during a step and must not escape from it: it ends the routine and leaves
  // its text in the log.
  Step(2);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
}

// A routine that stops every routine (a reset started from a routine) shrinks the list the
// frame walk is going through: the walk must end there, and nothing later in it runs again.
TEST_F(RoutineTest, StoppingEveryRoutineMidWalkEndsTheWalk) {
  // Sized up front, since the routines hold pointers to the elements and growing the vector would
  // move them.
  std::vector<int> counts(6, 0);
  for (int i = 0; i < 3; ++i) Routines::Start(CountFrames(&counts[i]));
  auto stopper = []() -> Routine {
    co_await NextFrame{};
    Routines::StopAll();
  };
  Routines::Start(stopper());
  for (int i = 3; i < 6; ++i) Routines::Start(CountFrames(&counts[i]));
  Step(3);
  // The stopper is fourth in the list. The three before it count once more in the first frame; the
  // three after it keep the 1 from their start.
  EXPECT_EQ(counts, (std::vector<int>{2, 2, 2, 1, 1, 1}));
  EXPECT_EQ(Routines::RunningCount(), 0);
}
