/*
 * Checks that a grid layout places its cells in rows from the top left and resizes its content to
 * fit them. The fixture hangs a content rect of fixed width from the canvas; the tests add cells
 * to it and read back screen rects. No frame is stepped in between, so the layout has to be
 * current whenever a rect is read.
 */
#include <gtest/gtest.h>

#include "engine/ui/GridLayout.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace wl;
using namespace wl::test;

namespace {
// Content 520 wide, its top-left corner at screen (100, 1000), cells 100 x 80 with 10 spacing.
class GridLayoutTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto* r = GameObject::Create("content", &canvas->gameObject())->AddComponent<UIRect>();
    r->SetAnchors({0, 1}, {0, 1});
    r->SetPivot({0, 1});
    r->SetAnchoredPosition({100, -80});
    r->SetSizeDelta({520, 0});
    content = r;
    grid = r->gameObject().AddComponent<GridLayout>();
    grid->cellSize = {100, 80};
    grid->spacing = {10, 10};
    grid->padding.left = 5;
    grid->padding.top = 5;
  }
  // The 1 x 1 size is a placeholder that the grid has to replace with cellSize.
  UIRect* Cell() { return &Box("cell", {0, 0}, {1, 1}, &content->gameObject())->rectTransform(); }
  UIRect* content = nullptr;
  GridLayout* grid = nullptr;
};
}  // namespace

TEST_F(GridLayoutTest, CellsFillRowsFromTheTopLeftAndTheContentGrows) {
  struct Case {
    GridLayout::Constraint constraint;
    int count, cells;
    int columns;
    float height;
  };
  const Case cases[] = {
      {GridLayout::Constraint::Flexible, 0, 7, 4, 5 + 2 * 80 + 10},  // (520 - 5 + 10) / 110 = 4 columns
      {GridLayout::Constraint::FixedColumnCount, 3, 7, 3, 5 + 3 * 80 + 2 * 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    // Points content and grid at a new, empty pair, so cells of the previous case are not counted.
    SetUp();
    grid->constraint = c.constraint;
    grid->constraintCount = c.count;
    std::vector<UIRect*> cells;
    for (int i = 0; i < c.cells; ++i) cells.push_back(Cell());
    EXPECT_EQ(grid->ColumnCount(), c.columns);
    EXPECT_NEAR(content->rect().h, c.height, 0.01f);
    // With 4 columns, cell 5 is in column 1 of row 1: left 105 + 110 = 215, top 995 - 90 = 905.
    for (int i = 0; i < c.cells; ++i) {
      Rect s = cells[i]->screenRect();
      EXPECT_NEAR(s.x, 105 + (i % c.columns) * 110, 0.01f) << i;
      EXPECT_NEAR(s.yMax(), 995 - (i / c.columns) * 90, 0.01f) << i;
      EXPECT_NEAR(s.w, 100, 0.01f);
    }
  }
}

TEST_F(GridLayoutTest, InactiveCellsLeaveNoGap) {
  UIRect* a = Cell();
  UIRect* b = Cell();
  UIRect* c = Cell();
  // With b skipped, c moves up to column 1, 110 from a rather than 220.
  b->gameObject().SetActive(false);
  EXPECT_NEAR(c->screenRect().x, a->screenRect().x + 110, 0.01f);
}
