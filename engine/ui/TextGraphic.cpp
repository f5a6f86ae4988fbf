/*
 * Measures and draws a text inside an element's rectangle. StyleAt builds the layout style for
 * both: at scale 1 for measuring, at the Transform's world scale for drawing, so a font size of 32
 * under a scale of 2 is laid out at 64.
 */
#include "engine/ui/TextGraphic.h"

#include "engine/Transform.h"
#include "engine/ui/UIRect.h"

namespace wl {
namespace {

// Where in a rectangle a layout's anchor point sits for an alignment.
Vec2 AnchorIn(const Rect& r, TextAlignment a) {
  int i = static_cast<int>(a);
  // Relies on the enum running row by row from the upper left: value 5 gives col 2 and row 1, the
  // middle right.
  int col = i % 3, row = i / 3;  // col: left, centre, right; row: upper, middle, lower
  float x = col == 0 ? r.x : col == 1 ? r.x + r.w / 2 : r.xMax();
  float y = row == 0 ? r.yMax() : row == 1 ? r.y + r.h / 2 : r.y;
  return {x, y};
}

}  // namespace

TextStyle TextGraphic::StyleAt(float pixelScale, Color base) const {
  TextStyle s;
  s.size = fontSize * pixelScale;
  s.color = base;
  s.alignment = alignment;
  s.rich = rich_;
  s.maxWidth = wrap ? rectTransform().rect().w * pixelScale : 0;
  s.lineSpacing = lineSpacing;
  return s;
}

Vec2 TextGraphic::preferredSize() const { return Text::Measure(text, StyleAt(1, color)); }

void TextGraphic::DrawUI(DrawList& list, float groupAlpha) {
  if (text.empty()) return;
  Color tint = ExtraTint(groupAlpha);
  if (tint.a * color.a <= 0) return;
  float scale = transform().lossyScale().y;
  if (scale <= 0) return;
  Text::LayoutInto(layout_, text, StyleAt(scale, color));
  list.Text(layout_, ToScreen(AnchorIn(rectTransform().rect(), alignment)), tint);
}

}  // namespace wl
