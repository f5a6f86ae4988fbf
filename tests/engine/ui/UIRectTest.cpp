/*
 * Checks how anchors, pivot, anchored position and size turn into screen rects, and how screen
 * points turn back into local ones. Elements are built under the fixture's canvas, then the screen
 * size, offsets or transform change and the rects are read again without stepping a frame. Layout
 * therefore has to follow such changes on its own. Expected values are in pixels, with y growing
 * upwards, while element settings are in canvas units.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestScene.h"

using namespace wl;
using namespace wl::test;

namespace {
class UIRectTest : public UiTest {};

// Compares within a hundredth of a pixel, since scales such as 16/15 have no exact float value.
void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
  EXPECT_NEAR(got.w, want.w, 0.01f);
  EXPECT_NEAR(got.h, want.h, 0.01f);
}

// aMin and aMax are fractions of the parent. The size is added to the span between them: with
// equal anchors it is the full size, while the bottom bar, stretched across 1920 with -100, comes
// out 1820 wide.
UIRect* Element(GameObject* parent, Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 pos, Vec2 size) {
  auto* r = GameObject::Create("e", parent)->AddComponent<UIRect>();
  r->SetAnchors(aMin, aMax);
  r->SetPivot(pivot);
  r->SetAnchoredPosition(pos);
  r->SetSizeDelta(size);
  return r;
}
}  // namespace

TEST_F(UIRectTest, ScreenRectsFollowAnchorsPivotAndStretchOnDesktopAndTablet) {
  struct Case {
    const char* name;
    Vec2 aMin, aMax, pivot, pos, size;
    Rect desktop, tablet;  // 1920 x 1080 and 2048 x 1536 (scale 16/15, 1920 x 1440 units)
  };
  // For the top-right case, the pivot is at (1920 - 10, 1080 - 20) = (1910, 1060), and taking off
  // 100 x 50 gives the corner (1810, 1010). On the tablet the canvas is 1440 units high, so the
  // corner is (1810, 1370) units, times 16/15.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100},
       {860, 490, 200, 100}, {917.333f, 714.667f, 213.333f, 106.667f}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50},
       {1810, 1010, 100, 50}, {1930.667f, 1461.333f, 106.667f, 53.333f}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60},
       {10, 20, 1880, 1020}, {10.667f, 21.333f, 2005.333f, 1472}},
      {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-100, 80},
       {50, 10, 1820, 80}, {53.333f, 10.667f, 1941.333f, 85.333f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIRect* r = Element(&canvas->gameObject(), c.aMin, c.aMax, c.pivot, c.pos, c.size);
    // From the second case on, the element is created while the screen still has the tablet size.
    Screen::SetSize(1920, 1080);
    ExpectRect(r->screenRect(), c.desktop);
    Screen::SetSize(2048, 1536);
    ExpectRect(r->screenRect(), c.tablet);
    Destroy(&r->gameObject());
  }
}

TEST_F(UIRectTest, ChildrenFollowTheirParentWhenTheScreenChanges) {
  UIRect* corner = Element(&canvas->gameObject(), {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50});
  UIRect* child = Element(&corner->gameObject(), {0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 10});
  // The parent's lower left corner is at (1810, 1010), and the child is 5 units in from it.
  ExpectRect(child->screenRect(), {1815, 1015, 20, 10});
  Screen::SetSize(2048, 1536);
  ExpectRect(child->screenRect(), {1936, 1466.667f, 21.333f, 10.667f});
  EXPECT_EQ(child->anchoredPosition(), (Vec2{5, 5}));
}

TEST_F(UIRectTest, OffsetsDescribeTheEdgesFromTheAnchors) {
  UIRect* r = Element(&canvas->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  r->SetOffsetMin({30, 40});
  r->SetOffsetMax({-50, -60});
  // Width is 1920 - 30 - 50 = 1840 and height 1080 - 40 - 60 = 980. Setting one offset has to
  // leave the opposite edges alone.
  ExpectRect(r->screenRect(), {30, 40, 1840, 980});
  EXPECT_EQ(r->offsetMin(), (Vec2{30, 40}));
  EXPECT_EQ(r->offsetMax(), (Vec2{-50, -60}));
  r->StretchToParent();
  ExpectRect(r->screenRect(), {0, 0, 1920, 1080});
}

TEST_F(UIRectTest, CanvasScaleFitsTheReferenceAreaOnEveryScreen) {
  struct Case {
    int w, h;
    Canvas::ScaleMode mode;
    float scale;
  };
  // Expand takes the smaller of the two ratios: 2340 x 1080 gives 1.22 and 1, so 1. The
  // MatchWidthOrHeight case has ratios 2 and 1 and expects the square root of 2, their geometric
  // mean.
  const Case cases[] = {
      {1920, 1080, Canvas::ScaleMode::Expand, 1},       {2340, 1080, Canvas::ScaleMode::Expand, 1},
      {2048, 1536, Canvas::ScaleMode::Expand, 16 / 15.0f}, {3840, 2160, Canvas::ScaleMode::Expand, 2},
      {960, 540, Canvas::ScaleMode::Expand, 0.5f},      {3840, 1080, Canvas::ScaleMode::MatchWidthOrHeight, 1.41421f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    Screen::SetSize(c.w, c.h);
    canvas->scaleMode = c.mode;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    Rect units = canvas->rectTransform().rect();
    EXPECT_NEAR(units.w * c.scale, c.w, 0.01f);
    // In the other mode one side may fall below the reference: 1080 / 1.41421 is about 764 units.
    if (c.mode == Canvas::ScaleMode::Expand) {
      EXPECT_GE(units.w, 1920 - 0.01f);
      EXPECT_GE(units.h, 1080 - 0.01f);
    }
    ExpectRect(canvas->rectTransform().screenRect(), {0, 0, float(c.w), float(c.h)});
  }
}

TEST_F(UIRectTest, ScreenPointsConvertToLocalPointsThroughScaleAndMoves) {
  UIRect* r = Element(&canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {200, 200});
  Vec2 local;
  // The element's centre is at pixel (1060, 540), so this point is 50 to the right and 50 up.
  ASSERT_TRUE(r->ScreenPointToLocalPoint({1110, 590}, nullptr, local));
  EXPECT_NEAR(local.x, 50, 1e-3f);
  EXPECT_NEAR(local.y, 50, 1e-3f);
  r->transform().SetLocalScale({2, 2, 1});  // a press animation scales about the pivot
  ASSERT_TRUE(r->ScreenPointToLocalPoint({1110, 590}, nullptr, local));
  EXPECT_NEAR(local.x, 25, 1e-3f);
  EXPECT_TRUE(r->ContainsScreenPoint({1250, 540}));   // 150 local units off: inside once doubled
  // Doubled, the element reaches 200 pixels from its centre, so its right edge is at 1260.
  EXPECT_FALSE(r->ContainsScreenPoint({1290, 540}));
  // A zero scale cannot be inverted, so the conversion has to report failure.
  r->transform().SetLocalScale({0, 0, 1});
  EXPECT_FALSE(r->ScreenPointToLocalPoint({1110, 590}, nullptr, local));
}

TEST_F(UIRectTest, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
  UIRect* r = Element(&canvas->gameObject(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {50, 50});
  r->transform().SetPosition({300, 200, 0});
  // The anchor is the top-right corner, so the offset is (-1620, -880). On the tablet 1620 units
  // become 1728 pixels, which puts the centre at x = 320.
  EXPECT_EQ(r->anchoredPosition(), (Vec2{300 - 1920, 200 - 1080}));
  Screen::SetSize(2048, 1536);  // it keeps its place relative to the corner
  Rect s = r->screenRect();
  EXPECT_NEAR(s.x + s.w / 2, 2048 - (1920 - 300) * 16 / 15.0f, 0.01f);
}
