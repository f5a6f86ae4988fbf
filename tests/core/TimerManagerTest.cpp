/*
 * Tests the callback timers, the delayed actions and two small helpers for ids and clock time. A
 * timer is keyed by its callback, so the same listener value serves to add, find, replace and
 * remove it, and it is tied to an owner object whose state decides whether it may fire. Time
 * passes only when a test steps the engine, and firings are noted in game time. Expected times
 * allow about one and a half frames of lateness, because timers are checked once per frame.
 */
#include "core/TimerManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <set>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "tests/core/CoreFixture.h"

namespace {

constexpr float kFrame = 1 / 60.f;

// The callback is bound to this object's address, so the object must stay in place while its timer
// is listed.
struct Fired {
  std::vector<float> at;  // game times
  void Hit() { at.push_back(wl::Time::time()); }
};

class TimerManagerTest : public CoreFixture {
 protected:
  TimerManager& timers = TimerManager::GetInstance();
  wl::GameObject* owner = nullptr;
  void SetUp() override {
    CoreFixture::SetUp();
    owner = wl::GameObject::Create("owner");
  }
  // Runs until the game clock reaches t.
  static void RunUntil(float t) {
    while (wl::Time::time() < t - 1e-4f) Step();
  }
};

}  // namespace

TEST_F(TimerManagerTest, FiringTableByCountAndKind) {
  struct Case {
    int count;
    E_Timer kind;
    std::vector<float> firesAt;  // interval 1 s, added at 0, watched for 5.5 s
    bool stillThere;
  };
  const float k = kFrame;
  const std::vector<Case> cases = {
      {-1, E_Timer::isOne单次, {1}, false},
      {-1, E_Timer::isRepeat重复, {1, 2, 3, 4, 5}, true},
      {1, E_Timer::isOne单次, {1}, false},
      {1, E_Timer::isRepeat重复, {1}, false},
      {3, E_Timer::isRepeat重复, {1, 2, 3}, false},
      {3, E_Timer::isOne单次, {1 + 2 * k}, false},  // counts down one per frame while due
      {5, E_Timer::isOne单次, {1 + 4 * k}, false},
      {0, E_Timer::isRepeat重复, {}, true},
      {0, E_Timer::isOne单次, {}, true},
      {-2, E_Timer::isRepeat重复, {}, true},
  };
  for (const auto& c : cases) {
    // Starts the clock at zero again, since the table and RunUntil both work with absolute game
    // times.
    SetUp();
    Fired f;
    const Action<> cb{&f, &Fired::Hit};
    timers.Add_Time_Interval添加计时器(1, cb, owner, c.count, c.kind);
    RunUntil(5.5f);
    const std::string what = "count " + std::to_string(c.count) + " kind " + std::to_string(static_cast<int>(c.kind));
    ASSERT_EQ(f.at.size(), c.firesAt.size()) << what;
    for (size_t i = 0; i < f.at.size(); ++i) {
      EXPECT_GE(f.at[i], c.firesAt[i] - 1e-3f) << what << " firing " << i;
      EXPECT_LT(f.at[i], c.firesAt[i] + 1.5f * k) << what << " firing " << i;
    }
    // Counts of 0 and below -1 never fire but stay listed, so being listed does not mean that a
    // timer will fire.
    EXPECT_EQ(timers.FindTimer(cb) != nullptr, c.stillThere) << what;
  }
}

TEST_F(TimerManagerTest, RepeatingTimerAddedAtTenFiresAtTwelveFourteenSixteen) {
  RunUntil(10);
  Fired f;
  timers.Add_Time_Interval添加计时器(2, {&f, &Fired::Hit}, owner, 3, E_Timer::isRepeat重复);
  RunUntil(20);
  ASSERT_EQ(f.at.size(), 3u);
  // The interval runs from the moment of adding: 10 + 2, then two seconds more for each further
  // firing.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(f.at[i], 12 + 2 * i, 1.5f * kFrame);
  EXPECT_TRUE(timers.Dic_Tiemr字典.empty());
}

TEST_F(TimerManagerTest, PausedGameHoldsTimersBack) {
  Fired f;
  timers.Add_Time_Interval添加计时器(1, {&f, &Fired::Hit}, owner, 1, E_Timer::isOne单次);
  Step(30);
  wl::Time::SetTimeScale(0);
  Step(120);
  EXPECT_TRUE(f.at.empty());
  wl::Time::SetTimeScale(1);
  // 30 frames before the pause and 29 after it make 59, one short of the second; the 120 paused
  // frames must not count. Three more frames pass it.
  Step(29);
  EXPECT_TRUE(f.at.empty());
  Step(3);
  EXPECT_EQ(f.at.size(), 1u);
}

TEST_F(TimerManagerTest, AddingTheSameCallbackAgainReplacesItsTimer) {
  Fired f;
  const Action<> cb{&f, &Fired::Hit};
  timers.Add_Time_Interval添加计时器(1, cb, owner, -1, E_Timer::isRepeat重复);
  timers.Add_Time_Interval添加计时器(3, cb, owner, 1, E_Timer::isRepeat重复);
  EXPECT_EQ(timers.Dic_Tiemr字典.size(), 1u);
  RunUntil(5);
  ASSERT_EQ(f.at.size(), 1u);
  // The old timer would have fired at 1 s and 2 s. A single firing at 3 s shows that interval and
  // count both come from the second adding.
  EXPECT_NEAR(f.at[0], 3, 1.5f * kFrame);
}

TEST_F(TimerManagerTest, RemovalFromItsOwnCallbackTakesEffectAtTheNextCheck) {
  int calls = 0;
  Action<> self;
  // Captures itself by reference so that the removal names the same listener that was added.
  self = [&] {
    ++calls;
    timers.Remove_Time_Interval(self);
  };
  // An interval of 0 makes the timer due at every check, so one step is one possible firing.
  timers.Add_Time_Interval添加计时器(0, self, owner, -1, E_Timer::isRepeat重复);
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_NE(timers.FindTimer(self), nullptr) << "still listed until the next check";
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(timers.FindTimer(self), nullptr);
}

TEST_F(TimerManagerTest, TimerAddedDuringACheckWaitsForTheNextOne) {
  int inner = 0;
  Action<> innerCb = [&] { ++inner; };
  // The inner timer is due at once, so only the rule that additions wait for the next check keeps
  // it from firing in the same step.
  Action<> outer = [&] { timers.Add_Time_Interval添加计时器(0, innerCb, owner, 1, E_Timer::isOne单次); };
  timers.Add_Time_Interval添加计时器(0, outer, owner, 1, E_Timer::isOne单次);
  Step();
  EXPECT_EQ(inner, 0);
  Step();
  EXPECT_EQ(inner, 1);
}

TEST_F(TimerManagerTest, OneShotThatAddsItselfAgainKeepsItsNewTimer) {
  Fired f;
  Action<> again;
  again = [&] {
    f.Hit();
    // The new timer has the same key as the one now finishing, so clearing away the finished one
    // must not take the new one with it. Firings at about 1, 2 and 3 s end the chain.
    if (f.at.size() < 3) timers.Add_Time_Interval添加计时器(1, again, owner, 1, E_Timer::isOne单次);
  };
  timers.Add_Time_Interval添加计时器(1, again, owner, 1, E_Timer::isOne单次);
  RunUntil(5);
  EXPECT_EQ(f.at.size(), 3u);
}

TEST_F(TimerManagerTest, DestroyedOrHiddenOwnerDropsTheTimerUnfired) {
  struct Case {
    bool destroy;
    const char* line;
  };
  for (Case c : {Case{true, "物体被销毁时--移除物体计时器:owner"}, Case{false, "物体被隐藏时--移除物体计时器:owner"}}) {
    SetUp();
    Fired f;
    const Action<> cb{&f, &Fired::Hit};
    timers.Add_Time_Interval添加计时器(1, cb, owner, -1, E_Timer::isRepeat重复);
    wl::LogCapture log;
    if (c.destroy) wl::Destroy(owner);
    else owner->SetActive(false);
    RunUntil(1.1f);
    // The owner was hidden when the timer came due at 1 s. Showing it again must not revive the
    // timer, which was dropped, not put on hold.
    if (!c.destroy) owner->SetActive(true);
    RunUntil(3);
    EXPECT_TRUE(f.at.empty()) << c.line;
    EXPECT_EQ(timers.FindTimer(cb), nullptr) << c.line;
    EXPECT_TRUE(log.Contains(c.line)) << c.line;
  }
}

TEST_F(TimerManagerTest, ClearLeavesNoTimerAndALaterAddStartsAfresh) {
  Fired f;
  const Action<> cb{&f, &Fired::Hit};
  timers.Add_Time_Interval添加计时器(1, cb, owner, -1, E_Timer::isRepeat重复);
  RunUntil(0.5f);
  timers.Clear_Time_Interval();
  EXPECT_TRUE(timers.Dic_Tiemr字典.empty());
  RunUntil(2);
  EXPECT_TRUE(f.at.empty());
  timers.Add_Time_Interval添加计时器(1, cb, owner, 1, E_Timer::isRepeat重复);
  RunUntil(4);
  ASSERT_EQ(f.at.size(), 1u);
  // Added again at 2 s, it fires at 3 s. Half a second left over from the cleared timer would have
  // moved that to 2.5 s.
  EXPECT_NEAR(f.at[0], 3, 1.5f * kFrame);
}

TEST_F(TimerManagerTest, DelayedActionRunsOnceAfterItsDelayInGameTime) {
  int calls = 0;
  float at = 0;
  wl::LogCapture log;
  timers.StartTimer执行恢事件复协程(1.5f, [&] {
    ++calls;
    at = wl::Time::time();
  });
  // An empty action must be accepted: its delay runs out and is logged, but nothing is called.
  timers.StartTimer执行恢事件复协程(1, {});
  RunUntil(4);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(at, 1.5f, 1.5f * kFrame);
  EXPECT_TRUE(log.Contains("触发事情执行:1.5"));
  EXPECT_TRUE(log.Contains("触发事情执行:1"));
}

TEST_F(TimerManagerTest, GuidsAreLowerCaseStandardTextAndDiffer) {
  const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    std::string id = TimerManager::GetGuid随机ID();
    EXPECT_TRUE(std::regex_match(id, form)) << id;
    seen.insert(id);
  }
  // The set drops repeats, so 100 entries mean that all the ids differ.
  EXPECT_EQ(seen.size(), 100u);
}

TEST_F(TimerManagerTest, UnixTimeIsWholeSecondsSince1970) {
  // Bounds from the same clock: time() reads a coarse clock that can lag a second behind.
  auto seconds = [] {
    using namespace std::chrono;
    return duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count();
  };
  const int64_t before = seconds();
  const int64_t now = TimerManager::GetunixTime时间戳();
  // The value is enclosed between two readings of the clock, so the test holds even if a second
  // turns over in between.
  EXPECT_GE(now, before);
  EXPECT_LE(now, seconds());
  EXPECT_GT(now, 1'600'000'000) << "seconds since 1970, not since start";
}
