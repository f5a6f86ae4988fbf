/*
 * Subscribes recording callbacks to the string-keyed event hub, publishes to them, and compares
 * what they wrote down with the expected text. An event name is bound to one list of argument
 * types by its first subscription, so later calls for that name have to use the same template
 * arguments. The fixture tests work on one shared hub and rely on it being empty when they start.
 * The last two tests cover the integer-keyed message hub, which passes loosely typed arguments,
 * and run without the fixture.
 */
#include "core/EventCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/MessageCenter.h"
#include "engine/Math.h"
#include "tests/core/CoreFixture.h"

namespace {

// Handlers append a short text holding their arguments, so one vector shows which of them ran, in
// what order and with which values. Floats are cut to whole numbers: 7.5 is recorded as 7.
struct Hud {
  std::vector<std::string> seen;
  void OnLevel() { seen.push_back("level"); }
  void OnExperience(float v) { seen.push_back("exp " + std::to_string(static_cast<int>(v))); }
  void OnRange(int kind, float range) { seen.push_back("range " + std::to_string(kind) + " " + std::to_string(static_cast<int>(range))); }
  void OnName(std::string name) { seen.push_back("name " + name); }
  void OnMove(wl::Vec2 d) { seen.push_back("move " + std::to_string(static_cast<int>(d.x)) + "," + std::to_string(static_cast<int>(d.y))); }
  void OnThree(int a, int b, int c) { seen.push_back("three " + std::to_string(a + b + c)); }
};

class EventCenterTest : public CoreFixture {
 protected:
  // Bound while the fixture object is constructed, before SetUp runs, so GetInstance has to keep
  // returning the same object afterwards.
  EventCenter事件监听& events = EventCenter事件监听::GetInstance();
};

}  // namespace

TEST_F(EventCenterTest, ListenersGetTheArgumentsInSubscriptionOrder) {
  Hud a, b;
  events.AddEventListener<>(EventName::更新等级显示, {&a, &Hud::OnLevel});
  events.AddEventListener<float>(EventName::ChangeJYZ, {&a, &Hud::OnExperience});
  events.AddEventListener<float>(EventName::ChangeJYZ, {&b, &Hud::OnExperience});
  events.AddEventListener<int, float>(EventName::更新攻击范围, {&a, &Hud::OnRange});
  events.AddEventListener<std::string>(EventName::更新NameText显示, {&a, &Hud::OnName});
  events.AddEventListener<wl::Vec2>(EventName::PlayerMove_by移动摇杆移动方法, {&a, &Hud::OnMove});
  events.AddEventListener<int, int, int>("three", {&a, &Hud::OnThree});

  std::vector<std::string> order;
  // A third listener on the name a and b already use. It writes to its own vector, so the two Hud
  // records stay free of it.
  events.AddEventListener<float>(EventName::ChangeJYZ, [&](float) { order.push_back("lambda"); });
  events.EventTrigger事件触发<>(EventName::更新等级显示);
  // The template argument picks the kind, not the literal: 50 is an int, yet <float> reaches the
  // float listeners.
  events.EventTrigger事件触发<float>(EventName::ChangeJYZ, 50);
  events.EventTrigger事件触发<int, float>(EventName::更新攻击范围, 2, 7.5f);
  events.EventTrigger事件触发<std::string>(EventName::更新NameText显示, "剑客");
  events.EventTrigger事件触发<wl::Vec2>(EventName::PlayerMove_by移动摇杆移动方法, {1, -1});
  events.EventTrigger事件触发<int, int, int>("three", 1, 2, 3);

  EXPECT_EQ(a.seen, (std::vector<std::string>{"level", "exp 50", "range 2 7", "name 剑客", "move 1,-1", "three 6"}));
  EXPECT_EQ(b.seen, (std::vector<std::string>{"exp 50"}));
  EXPECT_EQ(order, (std::vector<std::string>{"lambda"}));
}

// A lookup that inserts on a miss, as operator[] on a map does, would leave an entry behind and
// fail here.
TEST_F(EventCenterTest, PublishingAnUnknownNameDoesNothingAndCreatesNoEntry) {
  events.EventTrigger事件触发<float>(EventName::更新玩家头顶血条显示, 3);
  EXPECT_TRUE(events.EventDic.empty());
}

TEST_F(EventCenterTest, DuplicatesRunPerCopyAndRemovalTakesOneCopy) {
  Hud h;
  // One Action is reused for adding and removing, since removal has to find an equal listener in
  // the list.
  const Action<float> listener{&h, &Hud::OnExperience};
  events.AddEventListener<float>(EventName::ChangeJYZ, listener);
  events.AddEventListener<float>(EventName::ChangeJYZ, listener);
  events.EventTrigger事件触发<float>(EventName::ChangeJYZ, 1);
  EXPECT_EQ(h.seen.size(), 2u);
  events.RemoveEventListener<float>(EventName::ChangeJYZ, listener);
  events.EventTrigger事件触发<float>(EventName::ChangeJYZ, 1);
  EXPECT_EQ(h.seen.size(), 3u);
  events.RemoveEventListener<float>(EventName::ChangeJYZ, listener);
  // The list is already empty here, and the next name was never subscribed. Both removals have to
  // pass quietly, and the count stays at 3.
  events.RemoveEventListener<float>(EventName::ChangeJYZ, listener);
  events.RemoveEventListener<float>("nobody", listener);
  events.EventTrigger事件触发<float>(EventName::ChangeJYZ, 1);
  EXPECT_EQ(h.seen.size(), 3u);
}

// Convertible arguments are not enough: 1 and 2 would fit (int, float), but publishing them as
// (int, int) or (float, int) still throws. The check covers subscribing, publishing and removing
// alike.
TEST_F(EventCenterTest, UsingANameWithAnotherKindThrowsAndChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(EventCenter事件监听&, Hud&)> misuse;
  };
  // The hub parameter is auto, so its type is dependent and the template keyword is needed for the
  // < after the method name to open an argument list.
  const std::vector<Case> cases = {
      {"publish one float", [](auto& e, Hud&) { e.template EventTrigger事件触发<float>(EventName::更新攻击范围, 1); }},
      {"publish nothing", [](auto& e, Hud&) { e.template EventTrigger事件触发<>(EventName::更新攻击范围); }},
      {"publish swapped types", [](auto& e, Hud&) { e.template EventTrigger事件触发<float, int>(EventName::更新攻击范围, 1, 2); }},
      {"publish int, int", [](auto& e, Hud&) { e.template EventTrigger事件触发<int, int>(EventName::更新攻击范围, 1, 2); }},
      {"subscribe float", [](auto& e, Hud& h) { e.template AddEventListener<float>(EventName::更新攻击范围, {&h, &Hud::OnExperience}); }},
      {"subscribe none", [](auto& e, Hud& h) { e.template AddEventListener<>(EventName::更新攻击范围, {&h, &Hud::OnLevel}); }},
      {"unsubscribe float", [](auto& e, Hud& h) { e.template RemoveEventListener<float>(EventName::更新攻击范围, {&h, &Hud::OnExperience}); }},
  };
  for (const auto& c : cases) {
    // The previous row's Hud has been destroyed while its listener is still in the hub, so the hub
    // is emptied before this row publishes.
    events.ClearAll清空所有事件();
    Hud h;
    events.AddEventListener<int, float>(EventName::更新攻击范围, {&h, &Hud::OnRange});
    EXPECT_THROW(c.misuse(events, h), EventKindError) << c.what;
    EXPECT_TRUE(h.seen.empty()) << c.what;
    ASSERT_EQ(events.EventDic.size(), 1u) << c.what;
    // A correct publish after the misuse tells the outcomes apart: no record would mean the
    // listener was lost, a second one that something was added.
    events.EventTrigger事件触发<int, float>(EventName::更新攻击范围, 1, 2);
    EXPECT_EQ(h.seen, (std::vector<std::string>{"range 1 2"})) << c.what << ": the one listener is still there, alone";
  }
}

TEST_F(EventCenterTest, KindErrorNamesTheEventAndBothKinds) {
  Hud h;
  events.AddEventListener<int, float>(EventName::更新攻击范围, {&h, &Hud::OnRange});
  // Caught by hand because the message itself is examined. Searching for "(float)" with its
  // opening bracket keeps "(int, float)" from satisfying that check.
  try {
    events.EventTrigger事件触发<float>(EventName::更新攻击范围, 1);
    FAIL() << "no error";
  } catch (const EventKindError& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("更新攻击范围"), std::string::npos) << text;
    EXPECT_NE(text.find("(int, float)"), std::string::npos) << text;
    EXPECT_NE(text.find("(float)"), std::string::npos) << text;
  }
}

// An emptied list keeps its argument types, so subscribing with none throws until ClearAll drops
// the entry; after that the name can take a new kind.
TEST_F(EventCenterTest, KindStaysBoundAfterTheLastRemovalUntilClearAll) {
  Hud h;
  events.AddEventListener<float>(EventName::更新血条显示, {&h, &Hud::OnExperience});
  events.RemoveEventListener<float>(EventName::更新血条显示, {&h, &Hud::OnExperience});
  EXPECT_THROW(events.AddEventListener<>(EventName::更新血条显示, {&h, &Hud::OnLevel}), EventKindError);
  events.ClearAll清空所有事件();
  events.AddEventListener<>(EventName::更新血条显示, {&h, &Hud::OnLevel});
  events.EventTrigger事件触发<>(EventName::更新血条显示);
  EXPECT_EQ(h.seen, (std::vector<std::string>{"level"}));
}

TEST_F(EventCenterTest, APublishCallsTheListAsItWasWhenItBegan) {
  std::vector<std::string> seen;
  Action<> late = [&] { seen.push_back("late"); };
  // Declared first and assigned afterwards so the lambda can refer to the Action that holds it.
  // The hub's copy has to compare equal to this one for the self-removal to work.
  Action<> leaver;
  leaver = [&] {
    seen.push_back("leaver");
    events.RemoveEventListener<>(EventName::刷新背包显示, leaver);
    events.AddEventListener<>(EventName::刷新背包显示, late);
  };
  Action<> removedByOther = [&] { seen.push_back("removed"); };
  Action<> remover = [&] {
    seen.push_back("remover");
    events.RemoveEventListener<>(EventName::刷新背包显示, removedByOther);
  };
  events.AddEventListener<>(EventName::刷新背包显示, leaver);
  events.AddEventListener<>(EventName::刷新背包显示, remover);
  events.AddEventListener<>(EventName::刷新背包显示, removedByOther);

  // Changes made during a publish count from the next one: removedByOther still runs although
  // remover has just taken it out, and late waits. The list left behind is remover, late.
  events.EventTrigger事件触发<>(EventName::刷新背包显示);
  EXPECT_EQ(seen, (std::vector<std::string>{"leaver", "remover", "removed"}));
  seen.clear();
  events.EventTrigger事件触发<>(EventName::刷新背包显示);
  EXPECT_EQ(seen, (std::vector<std::string>{"remover", "late"}));
}

// The exception travels out through the publish to its caller. Listeners ahead of the throwing one
// have already run; those behind it are not called.
TEST_F(EventCenterTest, AFailingListenerStopsThatPublish) {
  std::vector<std::string> seen;
  events.AddEventListener<>(EventName::切换键盘控制, [&] { seen.push_back("first"); });
  events.AddEventListener<>(EventName::切换键盘控制, [] { throw std::runtime_error("boom"); });
  events.AddEventListener<>(EventName::切换键盘控制, [&] { seen.push_back("after"); });
  EXPECT_THROW(events.EventTrigger事件触发<>(EventName::切换键盘控制), std::runtime_error);
  EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
}

TEST_F(EventCenterTest, ClearAllDropsEverySubscription) {
  Hud h;
  events.AddEventListener<float>(EventName::ChangeJYZ, {&h, &Hud::OnExperience});
  events.AddEventListener<>(EventName::更新等级显示, {&h, &Hud::OnLevel});
  events.ClearAll清空所有事件();
  events.EventTrigger事件触发<float>(EventName::ChangeJYZ, 1);
  events.EventTrigger事件触发<>(EventName::更新等级显示);
  EXPECT_TRUE(h.seen.empty());
  // Checked after the two publishes, so it also shows that publishing to cleared names does not
  // bring their entries back.
  EXPECT_TRUE(events.EventDic.empty());
}

// The first broadcast records size 0 and the second listener skips it; the second records 2, then
// 40. Id 9002 has no listener here and adds nothing.
TEST(MessageCenterTest, BroadcastReachesTheListenersOfItsIdOnly) {
  auto& hub = MessageCenter::Instance();
  std::vector<size_t> sizes;
  hub.AddListerner(9001, [&](const MessageCenter::Arguments& args) { sizes.push_back(args.size()); });
  hub.AddListerner(9001, [&](const MessageCenter::Arguments& args) {
    // The guard is needed because the first broadcast carries no arguments. any_cast throws unless
    // the stored type is exactly int.
    if (!args.empty()) sizes.push_back(static_cast<size_t>(std::any_cast<int>(args[0])));
  });
  hub.Brocast(9001);
  hub.Brocast(9001, {std::any(40), std::any(std::string("x"))});
  hub.Brocast(9002, {std::any(1)});
  EXPECT_EQ(sizes, (std::vector<size_t>{0, 2, 40}));
}

// The text lives in the shared hub and may already hold something, so the result is compared with
// what was there before.
TEST(MessageCenterTest, TestMessagesAccumulate) {
  auto& hub = MessageCenter::Instance();
  const std::string before = hub.strTestMessage;
  hub.AddTestMessage("一");
  hub.AddTestMessage("二");
  EXPECT_EQ(hub.strTestMessage, before + "一二");
}
