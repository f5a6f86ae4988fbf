/*
 * Checks how a slider turns pointer positions and set values into its value, its visuals and its
 * change reports. The fixture builds the track with a fill and a handle and records each reported
 * value in a list. The tests then drive the slider by mouse frames or setters and compare the
 * value, the screen rects and that list.
 */
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace wl;
using namespace wl::test;

namespace {
// A 400-wide track from x = 760 to 1160 at y = 540, with a fill and a handle.
class SliderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Image* bg = Box("Slider", {960, 540}, {400, 40});
    slider = Add<Slider>(bg);
    auto* area = GameObject::Create("area", &bg->gameObject())->AddComponent<UIRect>();
    area->StretchToParent();
    Image* fill = Box("fill", {960, 540}, {0, 0}, &area->gameObject());
    fill->rectTransform().SetAnchors({0, 0}, {0, 1});
    fill->rectTransform().SetAnchoredPosition({0, 0});
    fill->raycastTarget = false;
    Image* handle = Box("handle", {960, 540}, {20, 40}, &area->gameObject());
    handle->rectTransform().SetAnchoredPosition({0, 0});
    slider->SetFillRect(&fill->rectTransform());
    slider->SetHandleRect(&handle->rectTransform());
    // Added last, so nothing the setup calls might report ends up in values.
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
  }
  Slider* slider = nullptr;
  std::vector<float> values;
};
}  // namespace

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer) {
  struct Case {
    float pressX, dragX;
    Slider::Direction direction;
    float pressValue, dragValue;
  };
  const Case cases[] = {
      {860, 1060, Slider::Direction::LeftToRight, 0.25f, 0.75f},
      {860, 1500, Slider::Direction::LeftToRight, 0.25f, 1},  // past the end: clamped
      {860, 600, Slider::Direction::RightToLeft, 0.75f, 1},
  };
  // The cases share one slider. Starting each at 0.5, set silently, makes the press a real change,
  // and clearing values drops the reports of the case before. A press at 860 is (860 - 760) / 400
  // = 0.25 along the track, which reads as 0.75 from right to left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pressX);
    slider->direction = c.direction;
    slider->SetValueWithoutNotify(0.5f);
    values.clear();
    MouseDown({c.pressX, 540});
    EXPECT_NEAR(slider->value(), c.pressValue, 1e-4f);
    Mouse({c.pressX + 3, 540});  // the handle follows at once, before the drag threshold
    Mouse({c.dragX, 560});
    MouseUp({c.dragX, 560});
    EXPECT_NEAR(slider->value(), c.dragValue, 1e-4f);
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back(), c.dragValue, 1e-4f);
  }
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  slider->SetValue(0.25f);
  // A quarter of the 400-wide track is 100, so the fill spans 760 to 860 and the handle is centred
  // on its end.
  Rect fill = slider->fillRect()->screenRect();
  EXPECT_NEAR(fill.x, 760, 0.01f);
  EXPECT_NEAR(fill.w, 100, 0.01f);
  Rect handle = slider->handleRect()->screenRect();
  EXPECT_NEAR(handle.x + handle.w / 2, 860, 0.01f);
  EXPECT_EQ(values, (std::vector<float>{0.25f}));
}

TEST_F(SliderTest, ValuesAreClampedAndRoundedAndReportedOnlyWhenChanged) {
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  slider->SetValue(3.4f);
  slider->SetValue(3.1f);  // rounds to 3 again: no call
  slider->SetValue(25);
  // 0.55 of the range 0 to 10 is 5.5, which rounds to 6.
  slider->SetNormalizedValue(0.55f);
  EXPECT_EQ(values, (std::vector<float>{3, 10, 6}));
  slider->SetInteractable(false);
  // The left end of the track would give 0 if the slider still took input.
  Click({760, 540});
  EXPECT_EQ(slider->value(), 6);
}
