#pragma once
// Lays out the active children in rows of equal cells from the top-left corner, in sibling
// order, and (when fitHeight) grows its own height to hold every row, so a scroll view's content
// grows as cells are added.
#include "engine/Component.h"
#include "engine/Math.h"

namespace wl {

class GridLayout final : public Component {
 public:
  enum class Constraint { Flexible, FixedColumnCount };
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Padding padding;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 1;  // columns, when fixed
  bool fitHeight = true;

  // Columns the current width holds (at least 1).
  int ColumnCount() const;
  // Places the children now; the layout does it before every read, draw and raycast.
  void Arrange();
};

}  // namespace wl
