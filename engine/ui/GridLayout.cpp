/*
 * Derives a column count from the width or the fixed setting, sets the fitted height from the
 * resulting rows, then writes anchors, size and position directly into each child's UIRect.
 */
#include "engine/ui/GridLayout.h"

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/UIRect.h"

namespace wl {

int GridLayout::ColumnCount() const {
  if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
  auto* self = GetComponent<UIRect>();
  if (!self) return 1;
  Rect p = self->ParentRectValue();
  float width = self->SizeIn(p).x - padding.left - padding.right;
  float step = cellSize.x + spacing.x;
  if (step <= 0) return 1;
  // The last column needs no spacing after it, so one spacing is added before dividing: width 320,
  // cells 100, spacing 10 gives 330 / 110 = 3. The small term keeps rounding from losing a column
  // that fits exactly.
  return std::max(1, static_cast<int>(std::floor((width + spacing.x) / step + 1e-4f)));
}

void GridLayout::Arrange() {
  auto* self = GetComponent<UIRect>();
  if (!self) return;
  std::vector<UIRect*> cells;
  for (auto& child : gameObject().children())
    if (!child->IsDestroyed() && child->activeSelf())
      if (auto* r = child->GetComponent<UIRect>()) cells.push_back(r);
  int cols = ColumnCount();
  // Rounds up: 7 cells in 3 columns give 9 / 3 = 3 rows.
  int rows = (static_cast<int>(cells.size()) + cols - 1) / cols;
  Rect parent = self->ParentRectValue();
  if (fitHeight) {
    float h = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    // The size delta excludes the anchor span: height 300 with a span of 0.5 in a parent of 400
    // stores 100.
    self->sizeDelta_.y = h - (self->anchorMax_.y - self->anchorMin_.y) * parent.h;
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    UIRect& c = *cells[i];
    int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    c.anchorMin_ = c.anchorMax_ = {0, 1};
    c.sizeDelta_ = cellSize;
    c.anchoredPosition_ = {padding.left + col * (cellSize.x + spacing.x) + c.pivot_.x * cellSize.x,
                           -(padding.top + row * (cellSize.y + spacing.y)) - (1 - c.pivot_.y) * cellSize.y};
    c.Write();
  }
}

}  // namespace wl
