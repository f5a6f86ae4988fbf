/*
 * Checks what a panel gets from its base class: finding controls by object name and component
 * type, the pulse of a clicked button, and the switch for pointer blocking. The fixture registers
 * a builder for the panel's object tree, asks the manager to show it and steps three frames for
 * the callback to deliver it. Every test then works on that one live panel.
 */
#include "ui/BaseUI.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UiFixture.h"

using namespace ui_test;

namespace {

// Adds nothing of its own, so the tests see the base class alone.
class PanelControls控件面板 : public BaseUI基类 {};

class BaseUITest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    RegisterPanel("PanelControls控件面板", [](wl::GameObject& root) {
      // Added before the children exist, so the tests rely on the panel gathering its controls
      // after this builder has gone on to create them.
      root.AddComponent<PanelControls控件面板>();
      auto add = [&root](const char* name) { return wl::GameObject::Create(name, &root); };
      wl::GameObject* btn = add("btn1");
      btn->AddComponent<wl::Image>();
      btn->AddComponent<wl::Button>();
      add("btn1")->AddComponent<wl::Image>();  // same name, found second
      add("txt")->AddComponent<wl::Label>();
      add("rich")->AddComponent<wl::RichLabel>();
      add("tog")->AddComponent<wl::Toggle>();
      add("sld")->AddComponent<wl::Slider>();
      add("scroll")->AddComponent<wl::ScrollView>();
      wl::GameObject* hidden = add("hiddenHolder");
      wl::GameObject::Create("hiddenBtn", hidden)->AddComponent<wl::Button>();
      // Off before the panel is shown, which is why hiddenBtn must not be found.
      hidden->SetActive(false);
    });
    ui.ShowPanel显示<PanelControls控件面板>([this](PanelControls控件面板* p) { panel = p; });
    Step(3);
    // A fatal failure in SetUp skips the test body, so the tests can use panel without a null
    // check.
    ASSERT_NE(panel, nullptr);
  }
  PanelControls控件面板* panel = nullptr;
};

}  // namespace

TEST_F(BaseUITest, ControlsAreFoundByObjectNameAndKind) {
  wl::GameObject& root = panel->gameObject();
  // Taken by index because two children share the name; the first one created is child 0.
  wl::GameObject* firstBtn1 = &root.transform().GetChild(0)->gameObject();
  struct Case {
    const char* name;
    // A plain function pointer: the lambdas below that fill it capture nothing, so lookups of
    // different component types fit in one table.
    wl::Component* (*find)(BaseUI基类&, const char*);
    wl::Component* expected;
  };
  auto button = [](BaseUI基类& p, const char* n) -> wl::Component* { return p.GetControlUIZJ组件<wl::Button>(n); };
  auto image = [](BaseUI基类& p, const char* n) -> wl::Component* { return p.GetControlUIZJ组件<wl::Image>(n); };
  auto label = [](BaseUI基类& p, const char* n) -> wl::Component* { return p.GetControlUIZJ组件<wl::Label>(n); };
  auto rich = [](BaseUI基类& p, const char* n) -> wl::Component* { return p.GetControlUIZJ组件<wl::RichLabel>(n); };
  auto toggle = [](BaseUI基类& p, const char* n) -> wl::Component* { return p.GetControlUIZJ组件<wl::Toggle>(n); };
  auto slider = [](BaseUI基类& p, const char* n) -> wl::Component* { return p.GetControlUIZJ组件<wl::Slider>(n); };
  auto scroll = [](BaseUI基类& p, const char* n) -> wl::Component* { return p.GetControlUIZJ组件<wl::ScrollView>(n); };
  auto child = [&root](const char* n) { return root.transform().Find(n); };
  const Case cases[] = {
      {"btn1", button, firstBtn1->GetComponent<wl::Button>()},
      {"btn1", image, firstBtn1->GetComponent<wl::Image>()},
      {"txt", label, child("txt")->gameObject().GetComponent<wl::Label>()},
      {"rich", rich, child("rich")->gameObject().GetComponent<wl::RichLabel>()},
      {"rich", label, nullptr},
      {"tog", toggle, child("tog")->gameObject().GetComponent<wl::Toggle>()},
      {"sld", slider, child("sld")->gameObject().GetComponent<wl::Slider>()},
      {"scroll", scroll, child("scroll")->gameObject().GetComponent<wl::ScrollView>()},
      {"hiddenBtn", button, nullptr},
      {"nothing", button, nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(c.find(*panel, c.name), c.expected) << c.name;
  EXPECT_EQ(panel->controlDic.at("btn1").size(), 3u) << "a button, its image and the second object's image";
}

TEST_F(BaseUITest, ControlUnderAnObjectShownLaterIsStillNotFound) {
  // The holder is active now, so a null result shows that activating it does not repeat the
  // search.
  panel->gameObject().transform().Find("hiddenHolder")->gameObject().SetActive(true);
  EXPECT_EQ(panel->GetControlUIZJ组件<wl::Button>("hiddenBtn"), nullptr);
}

TEST_F(BaseUITest, PressedButtonPulsesInRealTimeEvenWhilePaused) {
  auto* btn = panel->GetControlUIZJ组件<wl::Button>("btn1");
  wl::Transform& t = btn->gameObject().transform();
  wl::Time::SetTimeScale(0);
  btn->onClick.Invoke();
  EXPECT_FLOAT_EQ(t.localScale().x, 1.2f);
  // At 60 frames a second, 5 frames are about 0.083 s, still in the first stage; 7 are about 0.117
  // s, and 13 about 0.217 s, by when the scale is back to 1.
  Step(5);
  EXPECT_FLOAT_EQ(t.localScale().x, 1.2f);
  Step(2);  // past 0.1 s of real time
  EXPECT_FLOAT_EQ(t.localScale().x, 0.9f);
  EXPECT_FLOAT_EQ(t.localScale().y, 0.9f);
  Step(6);
  EXPECT_EQ(t.localScale(), wl::Vec3(1, 1, 1));
  wl::Time::SetTimeScale(1);
}

TEST_F(BaseUITest, PassThroughSwitchesTheCanvasGroupBlocking) {
  panel->Set设置自己穿透(false);
  auto* group = panel->gameObject().GetComponent<wl::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(group->blocksRaycasts);
  panel->Set设置自己穿透(true);
  EXPECT_TRUE(group->blocksRaycasts);
  // The second call must reuse the group instead of adding another.
  EXPECT_EQ(panel->gameObject().GetComponents<wl::CanvasGroup>().size(), 1u);
}
