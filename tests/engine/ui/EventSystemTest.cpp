/*
 * Feeds simulated mouse and touch input into a UI scene and compares the events that controls
 * receive, in order, with the expected lists. EventLog components record names and pointer ids,
 * while the raycast tests ask directly what lies under a point. The tests cover the life of a
 * pointer (enter, press, drag, release, click, exit), then which of several overlapping objects
 * receives it, from canvases down to colliders in the world. Positions are in pixels, with the
 * centre of the screen at (960, 540).
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace wl;
using namespace wl::test;
using Events = std::vector<std::string>;

namespace {
class EventSystemTest : public UiTest {};


// Passes a press on to another object, as a see-through overlay does.
class PassDownTo : public Component, public IPointerDownHandler {
 public:
  GameObject* target = nullptr;
  // Casts again at the event's position and hands the press on only if the target is among the
  // hits, however deep it lies. The overlay is in that list too, but comparing with the target
  // keeps it from calling itself.
  void OnPointerDown(PointerEventData& e) override {
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(e, hits);
    for (auto& h : hits)
      if (h.gameObject == target) EventSystem::Execute(target, PointerEventType::Down, e);
  }
};
}  // namespace

TEST_F(EventSystemTest, ClickNeedsReleaseOverThePressedControl) {
  struct Case {
    const char* name;
    Vec2 releaseAt;
    Events a, b;
  };
  // The pressed control gets "up" wherever the release happens, but "click" only when the pointer
  // is still over it. The control under a release that was pressed elsewhere sees just "enter".
  const Case cases[] = {
      {"same control", {500, 500}, {"enter", "down", "up", "click"}, {}},
      {"other control", {1400, 500}, {"enter", "down", "exit", "up"}, {"enter"}},
      {"empty space", {960, 1000}, {"enter", "down", "exit", "up"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    auto a = RecordTaps(Box("a", {500, 500}, {200, 200}));
    auto b = RecordTaps(Box("b", {1400, 500}, {200, 200}));
    MouseDown({500, 500});
    // Moving before releasing puts "exit" ahead of "up" in the expected lists.
    Mouse(c.releaseAt);
    MouseUp(c.releaseAt);
    EXPECT_EQ(*a, c.a);
    EXPECT_EQ(*b, c.b);
  }
}

TEST_F(EventSystemTest, ATouchThatBeginsAndEndsInOneFrameStillClicks) {
  auto* a = Add<EventLog>(Box("a", {500, 500}, {200, 200}));
  Fingers({{3, TouchPhase::Began, {510, 490}}, {3, TouchPhase::Ended, {510, 490}}});
  EXPECT_EQ(a->seen, (Events{"enter", "down", "up", "click", "exit"}));
  // Five events, each carrying finger id 3.
  EXPECT_EQ(a->ids, std::vector<int>(5, 3));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndStaysWithItsControl) {
  auto* a = Add<EventLog>(Box("a", {500, 500}, {200, 200}));
  auto* b = Add<EventLog>(Box("b", {800, 500}, {200, 200}));
  MouseDown({500, 500});
  Mouse({506, 500});  // under the 10 pixel threshold
  EXPECT_EQ(a->Count("begin"), 0);
  Mouse({512, 500});
  // The distance counts from the press: 6 pixels started nothing, 12 start the drag and deliver
  // its first "drag" in the same move.
  EXPECT_EQ(a->Compact(), (Events{"enter", "down", "begin", "drag"}));
  Mouse({800, 500});  // over b now: the drag still goes to a
  Mouse({810, 500});
  MouseUp({810, 500});
  // Compact folds neighbouring repeats into one. The moves to 512, 800 and 810 each send a drag,
  // with the exit between the first two, so three drags show as two entries. There is no click,
  // since the release is over b.
  EXPECT_EQ(a->Compact(), (Events{"enter", "down", "begin", "drag", "exit", "drag", "up", "end"}));
  EXPECT_EQ(a->Count("drag"), 3);
  EXPECT_EQ(b->seen, (Events{"enter"}));
}

TEST_F(EventSystemTest, DraggingAParentCancelsThePressOfTheControlInside) {
  auto* list = Add<EventLog>(Box("list", {960, 540}, {600, 600}));
  auto* item = Add<Button>(Box("item", {960, 540}, {200, 100}, &list->gameObject()));
  int clicks = 0;
  item->onClick.AddListener([&] { ++clicks; });
  MouseDown({960, 540});
  // This is 40 pixels from the press, past the threshold, yet still inside the item, which reaches
  // 50 pixels from its centre. The lost click therefore comes from the drag and not from leaving
  // the button.
  Mouse({960, 580});
  MouseUp({960, 540});
  EXPECT_EQ(clicks, 0);
  // No "down" or "up" here: the button took the press, while the drag went to the parent.
  EXPECT_EQ(list->Compact(), (Events{"enter", "begin", "drag", "end"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerAcrossNestedControls) {
  auto* outer = Add<EventLog>(Box("outer", {960, 540}, {800, 600}));
  auto* inner = Add<EventLog>(Box("inner", {960, 540}, {200, 200}, &outer->gameObject()));
  Mouse({700, 540});
  Mouse({960, 540});
  // Going onto a child does not count as leaving the parent, so outer has no "exit" yet.
  EXPECT_EQ(outer->seen, (Events{"enter"}));
  EXPECT_EQ(inner->seen, (Events{"enter"}));
  Mouse({700, 540});
  EXPECT_EQ(inner->seen, (Events{"enter", "exit"}));
  Mouse({100, 100});
  EXPECT_EQ(outer->seen, (Events{"enter", "exit"}));
}

TEST_F(EventSystemTest, TwoFingersDragTwoControlsAtOnce) {
  auto* left = Add<EventLog>(Box("left", {300, 300}, {300, 300}));
  auto* right = Add<EventLog>(Box("right", {1600, 300}, {300, 300}));
  Fingers({{0, TouchPhase::Began, {300, 300}}, {1, TouchPhase::Began, {1600, 300}}});
  Fingers({{0, TouchPhase::Moved, {350, 300}}, {1, TouchPhase::Moved, {1600, 360}}});
  Fingers({{0, TouchPhase::Moved, {400, 300}}, {1, TouchPhase::Ended, {1600, 360}}});
  Fingers({{0, TouchPhase::Moved, {420, 320}}});
  EXPECT_EQ(left->Compact(), (Events{"enter", "down", "begin", "drag"}));
  // Finger 0 moves in three frames, to 350, 400 and 420, and each gives one drag. The other finger
  // ending in between does not disturb it.
  EXPECT_EQ(left->Count("drag"), 3);
  // Released over itself: the control that handles both drag and click also gets the click.
  EXPECT_EQ(right->Compact(), (Events{"enter", "down", "begin", "drag", "up", "click", "end", "exit"}));
  for (int id : left->ids) EXPECT_EQ(id, 0);
  for (int id : right->ids) EXPECT_EQ(id, 1);
  ASSERT_NE(events->GetPointer(0), nullptr);
  EXPECT_EQ(events->GetPointer(0)->pointerDrag.get(), &left->gameObject());
  // An ended touch no longer has a pointer, whereas finger 0 is still down and keeps its drag
  // target.
  EXPECT_EQ(events->GetPointer(1), nullptr);
}

TEST_F(EventSystemTest, TheTopmostControlWins) {
  struct Case {
    const char* name;
    int lowCanvasOrder, highCanvasOrder;
    bool groupBlocks;
    const char* winner;
  };
  // "low" lies on the first canvas, "high" on a second canvas created later, both under the pointer.
  const Case cases[] = {
      {"later canvas on top", 0, 0, true, "high"},
      {"sort order beats creation", 5, 0, true, "low"},
      {"group that lets pointers through", 0, 0, false, "low"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene per case, because the canvases and orders of the previous one would still
    // compete for the click.
    SetUp();
    canvas->sortOrder = c.lowCanvasOrder;
    auto* low = Add<EventLog>(Box("low", {960, 540}, {400, 400}));
    auto* second = GameObject::Create("Canvas2")->AddComponent<Canvas>();
    second->sortOrder = c.highCanvasOrder;
    auto* high = Add<EventLog>(Box("high", {960, 540}, {400, 400}, &second->gameObject()));
    high->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = c.groupBlocks;
    Click({960, 540});
    // In the first case the orders are equal and the later canvas wins. In the second, 5 beats 0
    // although that canvas is older. In the third the upper control is passed over because its
    // group does not block raycasts.
    auto* win = std::string(c.winner) == "low" ? low : high;
    auto* lose = win == low ? high : low;
    EXPECT_EQ(win->Count("click"), 1);
    EXPECT_EQ(lose->Count("down"), 0);
  }
}

TEST_F(EventSystemTest, LaterSiblingsAndChildrenLieOnTop) {
  auto* a = Box("a", {960, 540}, {400, 400});
  auto* b = Box("b", {960, 540}, {400, 400});
  auto* child = Box("child", {960, 540}, {100, 100}, &a->gameObject());
  auto* hidden = Box("hidden", {960, 540}, {100, 100});
  hidden->gameObject().SetActive(false);
  auto hits = EventSystem::RaycastAll({960, 540});
  // Four boxes cover the point, but the inactive one is not hit.
  ASSERT_EQ(hits.size(), 3u);
  // Hits come topmost first, the reverse of a depth-first walk: a, its child, then b. A later
  // sibling thus lies above an earlier one's children as well.
  EXPECT_EQ(hits[0].gameObject.get(), &b->gameObject());
  EXPECT_EQ(hits[1].gameObject.get(), &child->gameObject());
  EXPECT_EQ(hits[2].gameObject.get(), &a->gameObject());
  b->gameObject().transform().SetAsFirstSibling();
  // With b moved first the walk is b, a, child, which leaves the child on top.
  EXPECT_EQ(EventSystem::RaycastAll({960, 540})[0].gameObject.get(), &child->gameObject());
}

TEST_F(EventSystemTest, AComponentCanPassAPressToTheObjectBelow) {
  auto* below = Add<EventLog>(Box("below", {960, 540}, {200, 200}));
  auto* other = Add<EventLog>(Box("other", {1500, 540}, {200, 200}));
  // Created last and as large as the screen, so it takes the press wherever the click lands.
  auto* overlay = Add<PassDownTo>(Box("overlay", {960, 540}, {1920, 1080}));
  overlay->target = &below->gameObject();
  Click({960, 540});
  // Just the forwarded press arrives. The pointer still belongs to the overlay, so no enter, up or
  // click follows.
  EXPECT_EQ(below->seen, (Events{"down"}));
  overlay->target = &other->gameObject();  // not under the pointer: nothing is passed
  Click({960, 540});
  EXPECT_TRUE(other->seen.empty());
}

TEST_F(EventSystemTest, PressingAControlSelectsItAndPressingElsewhereClears) {
  auto* button = Add<Button>(Box("btn1", {500, 500}, {200, 100}));
  auto* off = Add<Button>(Box("off", {1500, 500}, {200, 100}));
  off->SetInteractable(false);
  GameObject* selectedInClick = nullptr;
  button->onClick.AddListener([&] { selectedInClick = events->currentSelectedGameObject(); });
  Click({500, 500});
  // Selection happens on the press, so a click listener already finds its own button selected.
  EXPECT_EQ(selectedInClick, &button->gameObject());
  // A button that is not interactable cannot take the selection, but pressing it still clears the
  // old one.
  Click({1500, 500});
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, WorldObjectsWithCollidersGetPointersTheUiDoesNotCover) {
  GameObject* camGo = GameObject::Create("Camera");
  camGo->SetTag("MainCamera");
  camGo->transform().SetPosition({0, 0, -10});
  // Half the view's height is 5.4 units, so 10.8 units fill 1080 rows.
  camGo->AddComponent<Camera>()->orthographicSize = 5.4f;  // 100 pixels per unit on 1080 rows
  GameObject* rock = GameObject::Create("rock");
  rock->transform().SetPosition({3, 0, 0});
  // The rock spans x from 2 to 4 in the world, which is 1160 to 1360 on screen (960 + 100 per
  // unit).
  rock->AddComponent<BoxCollider2D>()->size = {2, 2};
  auto* rockLog = rock->AddComponent<EventLog>();
  // Covers 1210 to 1310, the middle of the rock, and leaves a strip of it free on either side.
  auto* panel = Add<EventLog>(Box("panel", {1260, 540}, {100, 100}));

  Click({1350, 500});  // world (3.9, -0.4): the rock only
  EXPECT_EQ(rockLog->Count("click"), 1);
  Click({1260, 540});  // the panel covers the rock there
  EXPECT_EQ(rockLog->Count("click"), 1);
  EXPECT_EQ(panel->Count("click"), 1);
  auto hits = EventSystem::RaycastAll({1260, 540});
  // Casting for all hits still lists the rock behind the panel, though the click went to the panel
  // alone.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_TRUE(hits[0].isUI());
  EXPECT_EQ(hits[1].gameObject.get(), rock);
  EXPECT_NEAR(hits[1].worldPosition.x, 3, 1e-3f);
  // The front alone, as pointers use it: the control over the rock, the rock, nothing.
  EXPECT_EQ(EventSystem::RaycastFront({1260, 540}).gameObject.get(), &panel->gameObject());
  EXPECT_EQ(EventSystem::RaycastFront({1350, 500}).gameObject.get(), rock);
  EXPECT_NEAR(EventSystem::RaycastFront({1350, 500}).worldPosition.x, 3.9f, 1e-3f);
  // Where nothing is hit, the result holds a null object.
  EXPECT_EQ(EventSystem::RaycastFront({100, 100}).gameObject.get(), nullptr);
}

TEST_F(EventSystemTest, ControlsUnderInactiveOrDisabledPartsGetNothing) {
  auto* a = Add<EventLog>(Box("a", {960, 540}, {200, 200}));
  a->gameObject().SetActive(false);
  Click({960, 540});
  a->gameObject().SetActive(true);
  // The object is active again here, so this click tests the disabled component alone.
  a->SetEnabled(false);
  Click({960, 540});
  EXPECT_TRUE(a->seen.empty());
  EXPECT_TRUE(events->IsPointerOverUI());  // the image still covers the point
  a->gameObject().SetActive(false);
  // The answer changes as soon as the object is switched off, with no new pointer input in
  // between.
  EXPECT_FALSE(events->IsPointerOverUI());
}
