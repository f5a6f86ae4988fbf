/*
 * Drives the UI manager through showing, hiding and destroying panels and checks where each ends
 * up. A first show request returns before its panel exists, so the tests step frames and take the
 * panel from a callback; a panel already registered is handed over within the call. Panel_Dic
 * holds the registered panels by resource path, and the order of the layer objects under the
 * canvas decides what draws on top. Ref handles show whether an object is still alive, as they
 * turn false once it is destroyed.
 */
#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UIRect.h"
#include "tests/ui/UiFixture.h"

using namespace ui_test;

namespace {

class UIManagerTest : public UiFixture {
 protected:
  // Gives null when no panel arrives within three frames. The callback writes to a local by
  // reference, so it must not run after this returns.
  template <class T>
  T* ShowAndWait(E_UI显示层 layer = E_UI显示层::Mid中层) {
    T* got = nullptr;
    ui.ShowPanel显示<T>([&](T* p) { got = p; }, layer);
    Step(3);
    return got;
  }
};

}  // namespace

TEST_F(UIManagerTest, CanvasWithItsThreeLayersAndTheDispatcherSurviveSceneLoads) {
  wl::SceneManager::Register("ui-empty", [] {});
  // Asked for before the scene loads, so that there is a canvas to compare afterwards.
  ui.Get_UI_layerFather(E_UI显示层::Mid中层);
  const wl::Ref<wl::GameObject> canvasBefore = ui.canvas相机, eventsBefore = ui.eventSystem;
  wl::SceneManager::LoadScene("ui-empty");
  ASSERT_TRUE(ui.canvas相机);
  EXPECT_EQ(ui.canvas相机, canvasBefore);
  EXPECT_EQ(ui.eventSystem, eventsBefore);
  EXPECT_EQ(ui.canvas相机->name(), "Canvas");
  EXPECT_TRUE(ui.canvas);
  EXPECT_TRUE(ui.eventSystem);
  struct Case {
    int layer;
    const char* name;
  };
  for (Case c : {Case{1, "bot"}, Case{2, "mid"}, Case{3, "top"}}) {
    wl::GameObject* father = ui.Get_UI_layerFather(static_cast<E_UI显示层>(c.layer));
    ASSERT_NE(father, nullptr) << c.name;
    EXPECT_EQ(father->name(), c.name);
    EXPECT_EQ(father->parent(), ui.canvas相机.get());
    EXPECT_EQ(father->transform().GetSiblingIndex(), c.layer - 1) << "higher layers draw later";
  }
  // The values just outside 1 to 3 have no layer object.
  EXPECT_EQ(ui.Get_UI_layerFather(static_cast<E_UI显示层>(0)), nullptr);
  EXPECT_EQ(ui.Get_UI_layerFather(static_cast<E_UI显示层>(4)), nullptr);
}

TEST_F(UIManagerTest, ShownPanelArrivesLaterStretchedOverItsLayer) {
  struct Case {
    int layer;
    const char* father;
  };
  // Layer 7 does not exist, yet the panel must still appear, on the bottom layer.
  for (Case c : {Case{3, "top"}, Case{2, "mid"}, Case{1, "bot"}, Case{7, "bot"}}) {
    // Set up again for each case: a panel still open from the case before would be handed over at
    // once and stay on its old layer.
    SetUp();
    PanelTest测试面板* got = nullptr;
    ui.ShowPanel显示<PanelTest测试面板>([&](PanelTest测试面板* p) { got = p; }, static_cast<E_UI显示层>(c.layer));
    EXPECT_EQ(got, nullptr) << "loading takes a frame or more";
    Step(3);
    ASSERT_NE(got, nullptr) << c.layer;
    EXPECT_EQ(ui.GetPanel得到面板<PanelTest测试面板>(), got);
    // The key is the resource path, in which the panel's name appears twice: as its folder and as
    // the resource in it.
    EXPECT_TRUE(ui.Panel_Dic.count("UI_Panel_所有UI面板/PanelTest测试面板/PanelTest测试面板"));
    wl::GameObject& g = got->gameObject();
    ASSERT_NE(g.parent(), nullptr);
    EXPECT_EQ(g.parent()->name(), c.father) << c.layer;
    EXPECT_EQ(g.transform().localScale(), wl::Vec3(1, 1, 1));
    auto* rect = g.GetComponent<wl::UIRect>();
    EXPECT_EQ(rect->anchorMin(), wl::Vec2(0, 0));
    EXPECT_EQ(rect->anchorMax(), wl::Vec2(1, 1));
    EXPECT_EQ(rect->offsetMin(), wl::Vec2(0, 0));
    EXPECT_EQ(rect->offsetMax(), wl::Vec2(0, 0));
  }
}

TEST_F(UIManagerTest, ShowingAnOpenPanelHandsItOverAtOnceWithoutTouchingIt) {
  auto* panel = ShowAndWait<PanelTest测试面板>();
  ASSERT_NE(panel, nullptr);
  ui.HidePanel销毁面板("PanelTest测试面板", false);
  EXPECT_EQ(panel->hides, 1);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(ui.GetPanel得到面板<PanelTest测试面板>(), panel) << "hidden without destroying stays registered";
  PanelTest测试面板* again = nullptr;
  // No frame is stepped here, so the callback has to run inside the call. The panel stays hidden
  // and shows stays at 1: a registered panel is returned, not shown again.
  ui.ShowPanel显示<PanelTest测试面板>([&](PanelTest测试面板* p) { again = p; });
  EXPECT_EQ(again, panel);
  EXPECT_EQ(panel->shows, 1);
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(UIManagerTest, TwoShowsBeforeTheLoadMakeTwoAndRegisterTheFirst) {
  std::vector<PanelTest测试面板*> got;
  ui.ShowPanel显示<PanelTest测试面板>([&](PanelTest测试面板* p) { got.push_back(p); });
  // The first panel is not registered yet, so this request finds nothing to reuse and loads a
  // second one.
  ui.ShowPanel显示<PanelTest测试面板>([&](PanelTest测试面板* p) { got.push_back(p); });
  Step(3);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_NE(got[0], got[1]);
  EXPECT_EQ(ui.GetPanel得到面板<PanelTest测试面板>(), got[0]);
}

TEST_F(UIManagerTest, PanelWithoutAResourceIsSimplyNotShown) {
  class PanelMissing没有资源 : public BaseUI基类 {};
  bool called = false;
  // Set up before the request, so the error logged while loading is caught.
  wl::LogCapture log;
  ui.ShowPanel显示<PanelMissing没有资源>([&](PanelMissing没有资源*) { called = true; });
  Step(3);
  EXPECT_FALSE(called);
  EXPECT_EQ(ui.GetPanel得到面板<PanelMissing没有资源>(), nullptr);
  EXPECT_TRUE(ui.Panel_Dic.empty());
  EXPECT_TRUE(log.Contains("PanelMissing没有资源", wl::LogLevel::Error));
}

TEST_F(UIManagerTest, HidingWithDestroyForgetsThePanelAndHidingAnUnknownOneDoesNothing) {
  ui.HidePanel销毁面板("PanelTest测试面板", true);
  auto* panel = ShowAndWait<PanelTest测试面板>();
  wl::Ref<wl::GameObject> object = &panel->gameObject();
  ui.HidePanel销毁面板("PanelOther另一个面板", true);
  EXPECT_TRUE(object);
  ui.HidePanel销毁面板("PanelTest测试面板", true);
  // No frame is stepped in between: the handle must turn false at once.
  EXPECT_FALSE(object);
  EXPECT_EQ(ui.GetPanel得到面板<PanelTest测试面板>(), nullptr);
  auto* fresh = ShowAndWait<PanelTest测试面板>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(static_cast<void*>(fresh), static_cast<void*>(panel));
}

TEST_F(UIManagerTest, LaterPanelsOfALayerDrawOverEarlierOnes) {
  auto* first = ShowAndWait<PanelTest测试面板>();
  auto* second = ShowAndWait<PanelOther另一个面板>();
  auto* mid = ui.Get_UI_layerFather(E_UI显示层::Mid中层);
  ASSERT_EQ(mid->transform().childCount(), 2);
  EXPECT_EQ(&mid->transform().GetChild(0)->gameObject(), &first->gameObject());
  EXPECT_EQ(&mid->transform().GetChild(1)->gameObject(), &second->gameObject());
  ui.HidePanel销毁面板("PanelTest测试面板", true);
  // A frame passes before the children are counted, so the test does not ask for the destroyed
  // panel to leave its layer at once.
  Step();
  ASSERT_EQ(mid->transform().childCount(), 1);
  EXPECT_EQ(&mid->transform().GetChild(0)->gameObject(), &second->gameObject());
}

TEST_F(UIManagerTest, SceneTeardownDestroysEveryOpenPanel) {
  auto* a = ShowAndWait<PanelTest测试面板>();
  auto* b = ShowAndWait<PanelOther另一个面板>(E_UI显示层::Top高层);
  wl::Ref<wl::GameObject> ga = &a->gameObject(), gb = &b->gameObject();
  ui.OnDestroy清空面板销毁所有面板();
  EXPECT_FALSE(ga);
  EXPECT_FALSE(gb);
  EXPECT_TRUE(ui.Panel_Dic.empty());
  EXPECT_TRUE(ui.canvas相机) << "the canvas stays";
}

TEST_F(UIManagerTest, PointerListenersGoOnOneRelayPerObject) {
  auto* control = wl::GameObject::Create("control")->AddComponent<wl::UIRect>();
  auto* sprite = wl::GameObject::Create("sprite");
  UIManager::AddEventListener给UI添加事件(control, wl::PointerEventType::Down, [](wl::PointerEventData&) {});
  // The same event again must add a second listener, not replace the first, and must not add a
  // second relay.
  UIManager::AddEventListener给UI添加事件(control, wl::PointerEventType::Down, [](wl::PointerEventData&) {});
  UIManager::AddEventListener给UI添加事件(control, wl::PointerEventType::Drag, [](wl::PointerEventData&) {});
  UIManager::AddEventListener给spr添加事件(sprite, wl::PointerEventType::Click, [](wl::PointerEventData&) {});
  ASSERT_EQ(control->gameObject().GetComponents<wl::EventTrigger>().size(), 1u);
  auto* relay = control->gameObject().GetComponent<wl::EventTrigger>();
  EXPECT_EQ(relay->listenerCount(wl::PointerEventType::Down), 2);
  EXPECT_EQ(relay->listenerCount(wl::PointerEventType::Drag), 1);
  ASSERT_NE(sprite->GetComponent<wl::EventTrigger>(), nullptr);
  EXPECT_EQ(sprite->GetComponent<wl::EventTrigger>()->listenerCount(wl::PointerEventType::Click), 1);
}

TEST_F(UIManagerTest, ChangeSetActiveFlipsTheObject) {
  auto* g = wl::GameObject::Create("flip");
  // A created object starts active, so the first flip hides it.
  ui.Change_SetActive控制物体显示隐藏(g);
  EXPECT_FALSE(g->activeSelf());
  ui.Change_SetActive控制物体显示隐藏(g);
  EXPECT_TRUE(g->activeSelf());
}
