/*
 * Checks single toggles and toggle groups: clicks, silent and reported changes, check marks, and
 * the rule that a group has at most one toggle on. MakeGroup lays out three grouped toggles whose
 * listeners write to one shared list, so the order of reports across toggles can be compared as
 * well as the final states. States condenses those states into a string such as "010".
 */
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace wl;
using namespace wl::test;

namespace {
class ToggleTest : public UiTest {
 protected:
  // Three toggles side by side at x = 400, 800, 1200, with check marks, in one group.
  void MakeGroup(bool allowSwitchOff) {
    group = GameObject::Create("group", &canvas->gameObject())->AddComponent<ToggleGroup>();
    group->allowSwitchOff = allowSwitchOff;
    for (int i = 0; i < 3; ++i) {
      Image* bg = Box("Tog" + std::to_string(i + 1), {400.0f + 400 * i, 540}, {100, 100});
      Image* check = Box("check", {400.0f + 400 * i, 540}, {60, 60}, &bg->gameObject());
      check->raycastTarget = false;
      auto* t = Add<Toggle>(bg);
      t->SetGraphic(check);
      t->SetGroup(group);
      // Captures i by value, since the listener runs long after the loop; toggle 2 going on is
      // logged as "2+".
      t->onValueChanged.AddListener([this, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
      toggles.push_back(t);
    }
  }
  std::string States() const {
    std::string s;
    for (auto* t : toggles) s += t->isOn() ? '1' : '0';
    return s;
  }
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
};
}  // namespace

TEST_F(ToggleTest, ClickingFlipsAToggleAndShowsItsCheckMark) {
  Image* bg = Box("tog", {960, 540}, {100, 100});
  Image* check = Box("check", {960, 540}, {60, 60}, &bg->gameObject());
  auto* t = Add<Toggle>(bg);
  t->SetGraphic(check);
  std::vector<bool> seen;
  t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  // The toggle starts off, and its check mark is already hidden before the first click.
  EXPECT_FALSE(check->enabled());
  Click({960, 540});
  EXPECT_TRUE(t->isOn());
  EXPECT_TRUE(check->enabled());
  Click({960, 540});
  t->SetIsOn(false);  // no change: no call
  // Turns the toggle on and shows the mark, but adds nothing to seen.
  t->SetIsOnWithoutNotify(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(check->enabled());
}

TEST_F(ToggleTest, AGroupKeepsAtMostOneOn) {
  struct Case {
    const char* name;
    bool allowSwitchOff;
    std::vector<int> clicks;  // toggle indices clicked in turn
    const char* states;
    std::vector<std::string> changes;
  };
  // In the first case, the toggle that loses its place reports "0-" before the new one reports
  // "2+".
  const Case cases[] = {
      {"one after another", false, {0, 2}, "001", {"0+", "0-", "2+"}},
      {"the last one on stays on", false, {1, 1}, "010", {"1+"}},
      {"switching off allowed", true, {1, 1}, "000", {"1+", "1-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The vector still holds the toggles of the previous case; keeping them would make States six
    // characters long.
    toggles.clear();
    changes.clear();
    MakeGroup(c.allowSwitchOff);
    EXPECT_EQ(States(), "000");  // a group may start with none on
    for (int i : c.clicks) Click({400.0f + 400 * i, 540});
    EXPECT_EQ(States(), c.states);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(group->AnyTogglesOn(), std::string(c.states) != "000");
  }
}

TEST_F(ToggleTest, TurningOnFromCodeTurnsTheOthersOffAndHiddenTogglesDoNotCount) {
  MakeGroup(false);
  toggles[0]->SetIsOn(true);
  // The silent call also silences toggle 0, which the group turns off: no "0-" appears in changes.
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(States(), "010");
  EXPECT_EQ(changes, (std::vector<std::string>{"0+"}));
  toggles[1]->gameObject().SetActive(false);
  EXPECT_FALSE(group->AnyTogglesOn());
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
  // Works even though this group does not allow its last toggle to be clicked off.
  group->SetAllTogglesOff();
  EXPECT_FALSE(toggles[2]->isOn());
}
