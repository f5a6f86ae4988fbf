#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace wl;
using namespace wl::test;

namespace {
// A 400 x 300 viewport centred on the screen (y 390..690) over a one-column grid of 10 rows of
// 100 units: 1000 high, so it scrolls by 700.
class ScrollViewTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Image* view = Box("Scroll", {960, 540}, {400, 300});
    Add<RectMask>(view);
    scroll = Add<ScrollView>(view);
    auto* content = GameObject::Create("content", &view->gameObject())->AddComponent<UIRect>();
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* grid = content->gameObject().AddComponent<GridLayout>();
    grid->cellSize = {400, 100};
    for (int i = 0; i < 10; ++i) rows.push_back(RecordTaps(Box("row", {0, 0}, {1, 1}, &content->gameObject())));
    scroll->SetContent(content);
  }
  float Offset() const { return scroll->content()->anchoredPosition().y; }
  ScrollView* scroll = nullptr;
  std::vector<std::shared_ptr<std::vector<std::string>>> rows;  // taps on each row
};
}  // namespace

TEST_F(ScrollViewTest, DraggingMovesTheContentWithinItsBounds) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  MouseDown({960, 500});
  Mouse({960, 520});
  Mouse({960, 700});
  EXPECT_NEAR(Offset(), 200, 0.01f);
  Mouse({960, 1500});  // far past the end: stops at the bottom
  EXPECT_NEAR(Offset(), 700, 0.01f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
  Mouse({960, 0});
  MouseUp({960, 0});
  EXPECT_NEAR(Offset(), 0, 0.01f);
}

TEST_F(ScrollViewTest, TheWheelScrollsAndTheNormalizedPositionCanBeSet) {
  Step([] {
    Input::FeedMouseMove({960, 540});
    Input::FeedScroll(-2);  // towards the user: further down the list
  });
  EXPECT_NEAR(Offset(), 2 * scroll->scrollSensitivity, 0.01f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(Offset(), 350, 0.01f);
}

TEST_F(ScrollViewTest, RowsOutsideTheViewportCannotBeHit) {
  Click({960, 680});
  EXPECT_EQ(*rows[0], (std::vector<std::string>{"enter", "down", "up", "click"}));
  // Row 3 lies at y 290..390, just below the viewport.
  Click({960, 340});
  EXPECT_TRUE(rows[3]->empty());
  scroll->SetVerticalNormalizedPosition(0);
  Click({960, 440});  // now the last row sits at the bottom of the viewport
  EXPECT_EQ(rows[9]->back(), "click");
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndSlowsDown) {
  MouseDown({960, 400});
  Mouse({960, 430});
  Mouse({960, 460});
  MouseUp({960, 460});
  float afterRelease = Offset();
  Step();
  float v1 = scroll->velocity().y;
  Step();
  EXPECT_GT(Offset(), afterRelease);
  EXPECT_GT(v1, 0);
  EXPECT_LT(scroll->velocity().y, v1);
  scroll->inertia = false;
  Step();
  float stopped = Offset();
  Step();
  EXPECT_FLOAT_EQ(Offset(), stopped);
}
