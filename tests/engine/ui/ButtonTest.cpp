/*
 * Drives a button with simulated mouse input on a UI scene and checks its tint and its clicks. The
 * colour shown is the image's own colour times the tint of the current state, with the alpha of a
 * surrounding group multiplied in. A click needs both the button and its group to be interactable.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace wl;
using namespace wl::test;

namespace {
class ButtonTest : public UiTest {};
}  // namespace

TEST_F(ButtonTest, TheTintFollowsHoverPressAndDisabledStates) {
  Image* img = Box("btn", {960, 540}, {200, 100}, nullptr, Color(1, 0.5f, 0, 1));
  auto* b = Add<Button>(img);
  EXPECT_EQ(img->EffectiveColor(), b->colors.normal * img->color);
  Mouse({960, 540});
  EXPECT_EQ(b->currentState(), Selectable::State::Highlighted);
  MouseDown({960, 540});
  EXPECT_EQ(b->currentState(), Selectable::State::Pressed);
  EXPECT_EQ(img->EffectiveColor(), b->colors.pressed * img->color);
  MouseUp({960, 540});
  b->SetInteractable(false);
  // The pointer still rests on the button, so the disabled tint has to win over the highlighted
  // one.
  EXPECT_EQ(img->EffectiveColor(), b->colors.disabled * img->color);
  EXPECT_FLOAT_EQ(img->EffectiveColor().a, 0.5f);
}

TEST_F(ButtonTest, ClicksRunListenersOnlyWhileInteractable) {
  struct Case {
    const char* name;
    bool interactable, groupInteractable;
    int clicks;
  };
  const Case cases[] = {{"interactable", true, true, 1}, {"switched off", false, true, 0}, {"group off", true, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs the fixture's set-up again so that each case starts with a new scene and no earlier
    // panel under the pointer.
    SetUp();
    Image* panel = Box("panel", {960, 540}, {600, 600});
    auto* group = Add<CanvasGroup>(panel);
    group->interactable = c.groupInteractable;
    group->alpha = 0.5f;
    // Being a child of the panel is what puts the button under the group's flag and alpha.
    Image* img = Box("btn1", {960, 540}, {200, 100}, &panel->gameObject());
    auto* b = Add<Button>(img);
    b->SetInteractable(c.interactable);
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    Click({960, 540});
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(b->IsInteractable(), c.clicks == 1);
    // The group's alpha multiplies the disabled tint's alpha as well.
    EXPECT_FLOAT_EQ(img->EffectiveColor().a, c.clicks == 1 ? 0.5f : 0.25f);
  }
}
