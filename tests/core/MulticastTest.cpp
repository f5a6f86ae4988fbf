/*
 * Tests the listener value and the list that calls listeners. Equality of listeners comes first,
 * since removal depends on it: a listener is found again by its function and object. The list
 * tests then fix the calling order, the handling of duplicates and what happens when a listener
 * edits the list during a call. Recorders append their names to a log, and the log is compared as
 * a whole.
 */
#include "core/Multicast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Recorder {
  std::vector<std::string>* log;
  std::string name;
  void Hit() { log->push_back(name); }
};

// A free function has no object to carry the log, so it reaches it through this pointer, which a
// test must set before firing.
std::vector<std::string>* freeLog = nullptr;
void FreeHit() { freeLog->push_back("free"); }

}  // namespace

TEST(ActionTest, IdentityIsTheBoundFunctionAndObject) {
  std::vector<std::string> log;
  Recorder a{&log, "a"}, b{&log, "b"};
  Action<> lambda = [] {};
  EXPECT_EQ(Action<>(&a, &Recorder::Hit), Action<>(&a, &Recorder::Hit));
  EXPECT_FALSE(Action<>(&a, &Recorder::Hit) == Action<>(&b, &Recorder::Hit));
  EXPECT_EQ(Action<>(&FreeHit), Action<>(&FreeHit));
  EXPECT_FALSE(Action<>(&FreeHit) == Action<>(&a, &Recorder::Hit));
  Action<> copy = lambda;
  EXPECT_EQ(copy, lambda);
  EXPECT_FALSE(lambda == Action<>([] {})) << "each lambda is its own listener";
}

TEST(MulticastTest, OrderDuplicatesAndRemovalOfTheLastOccurrence) {
  std::vector<std::string> log;
  freeLog = &log;
  Recorder a{&log, "a"}, b{&log, "b"};
  struct Case {
    const char* what;
    std::vector<int> adds;     // 0: a, 1: b, 2: free function
    std::vector<int> removes;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"order of adding", {0, 1, 2}, {}, {"a", "b", "free"}},
      {"duplicate runs twice", {0, 1, 0}, {}, {"a", "b", "a"}},
      {"removal takes the last occurrence", {0, 1, 0}, {0}, {"a", "b"}},
      {"removing twice takes both", {0, 1, 0}, {0, 0}, {"b"}},
      {"unknown listener changes nothing", {0, 1}, {2}, {"a", "b"}},
      {"remove from an empty list", {}, {1}, {}},
  };
  for (const auto& c : cases) {
    Multicast<> event;
    const Action<> listeners[] = {{&a, &Recorder::Hit}, {&b, &Recorder::Hit}, {&FreeHit}};
    // The numbers index the listeners array. Adding 0, 1, 0 and removing 0 must leave "a", "b":
    // taking the first occurrence instead would give "b", "a".
    for (int i : c.adds) event.Add(listeners[i]);
    for (int i : c.removes) event.Remove(listeners[i]);
    log.clear();
    event();
    EXPECT_EQ(log, c.expected) << c.what;
  }
}

TEST(MulticastTest, ACallRunsTheListAsItWasWhenItBegan) {
  Multicast<int> event;
  std::vector<std::string> log;
  Action<int> late = [&](int) { log.push_back("late"); };
  Action<int> self;
  // Assigned after its declaration because the body refers to the variable itself in order to
  // remove it.
  self = [&](int) {
    log.push_back("self");
    event.Remove(self);
    event.Add(late);
  };
  event.Add(self);
  event.Add([&](int v) { log.push_back("second " + std::to_string(v)); });
  // During this call the list changes from self, second to second, late, yet the call still runs
  // the old pair. The next call runs the new one.
  event(1);
  EXPECT_EQ(log, (std::vector<std::string>{"self", "second 1"}));
  log.clear();
  event(2);
  EXPECT_EQ(log, (std::vector<std::string>{"second 2", "late"}));
}
