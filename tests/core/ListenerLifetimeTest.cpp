// A component that subscribes and is destroyed without unsubscribing is never called again,
// whichever list it joined; under ASan a call into the freed component would be reported.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "core/MonoMgr.h"
#include "core/Multicast.h"
#include "engine/GameObject.h"
#include "tests/core/CoreFixture.h"

namespace {

class Listening : public wl::Component {
 public:
  std::vector<std::string>* log = nullptr;
  std::string name;
  void Hit() { log->push_back(name); }
  void HitWith(float) { Hit(); }
};

Multicast<> sharedList;
Action<> hook;  // the shape of the static hooks (the death panel, attack sounds, skill triggers)

class ListenerLifetimeTest : public CoreFixture {
 protected:
  void TearDown() override {
    sharedList.Clear();
    hook = nullptr;
    CoreFixture::TearDown();
  }
  Listening* Make(const std::string& name) {
    auto* l = wl::GameObject::Create(name)->AddComponent<Listening>();
    l->log = &log;
    l->name = name;
    return l;
  }
  std::vector<std::string> log;
};

struct Kind {
  const char* what;
  std::function<void(Listening*)> subscribe;
  std::function<void()> publish;
  bool list = true;  // a hook holds one callback, a list several
};

}  // namespace

TEST_F(ListenerLifetimeTest, ADestroyedSubscriberIsNeverCalledAgain) {
  auto& events = EventCenter事件监听::GetInstance();
  const std::vector<Kind> kinds = {
      {"event center, bound method",
       [&](Listening* l) { events.AddEventListener<float>(EventName::ChangeJYZ, {l, &Listening::HitWith}); },
       [&] { events.EventTrigger事件触发<float>(EventName::ChangeJYZ, 1); }},
      {"event center, lambda given its owner",
       [&](Listening* l) { events.AddEventListener<>(EventName::更新等级显示, {l, [l] { l->Hit(); }}); },
       [&] { events.EventTrigger事件触发<>(EventName::更新等级显示); }},
      {"update hub", [](Listening* l) { MonoMgr::GetInstance().AddUpdateListener({l, &Listening::Hit}); },
       [] { Step(); }},
      {"listener list", [](Listening* l) { sharedList.Add({l, &Listening::Hit}); }, [] { sharedList(); }},
      {"hook", [](Listening* l) { hook = {l, &Listening::Hit}; },
       [] {
         if (hook) hook();
       },
       false},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.what);
    RestartScene();
    sharedList.Clear();
    hook = nullptr;
    log.clear();
    Listening* gone = Make("gone");
    Listening* stays = Make("stays");
    kind.subscribe(gone);
    if (kind.list) kind.subscribe(stays);
    kind.publish();
    const auto before = log;
    EXPECT_FALSE(before.empty());

    wl::Destroy(&gone->gameObject());
    log.clear();
    kind.publish();  // destroyed but not yet freed: already absent
    Step(2);         // freed now
    kind.publish();
    for (const auto& name : log) EXPECT_EQ(name, "stays");
    if (kind.list) {
      EXPECT_FALSE(log.empty()) << "the live subscriber keeps hearing";
    }
  }
}

TEST_F(ListenerLifetimeTest, AnExpiredListenerIsDroppedAtTheNextCall) {
  Listening* gone = Make("gone");
  sharedList.Add({gone, &Listening::Hit});
  sharedList.Add([] {});
  wl::Destroy(&gone->gameObject());
  Step();
  EXPECT_EQ(sharedList.size(), 2u);
  sharedList();
  EXPECT_EQ(sharedList.size(), 1u);
}

TEST_F(ListenerLifetimeTest, DestroyingAddingAndRemovingDuringACall) {
  Listening* victim = Make("victim");
  Listening* late = Make("late");
  Action<> first;
  first = {Make("first"), [&] {
             log.push_back("first");
             wl::Destroy(&victim->gameObject());  // later in this very call: skipped
             sharedList.Add({late, &Listening::Hit});  // joins from the next call
             sharedList.Remove(first);
           }};
  sharedList.Add(first);
  sharedList.Add({victim, &Listening::Hit});
  sharedList.Add([&] { log.push_back("plain"); });

  sharedList();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "plain"}));
  EXPECT_EQ(sharedList.size(), 2u) << "the removed and the dead are gone, the new one stays";
  log.clear();
  Step(2);
  sharedList();
  EXPECT_EQ(log, (std::vector<std::string>{"plain", "late"}));
}

TEST_F(ListenerLifetimeTest, AnObjectOutsideTheEngineIsNoOwner) {
  Listening loose;  // not made by AddComponent: nothing watches its life, it stays until removed
  loose.log = &log;
  loose.name = "loose";
  sharedList.Add({&loose, &Listening::Hit});
  sharedList();
  EXPECT_EQ(log, (std::vector<std::string>{"loose"}));
}
