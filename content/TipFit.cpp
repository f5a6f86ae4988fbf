/*
 * Measures the text unwrapped, measures it again wrapped if it is too wide, and sizes the strip
 * from the result.
 */
#include "content/TipFit.h"

#include <algorithm>

#include "engine/render/Text.h"

void TipFit提示尺寸::LateUpdate() {
  wl::TextGraphic* text = label.get();
  wl::UIRect* rect = strip.get();
  // done_ lets an empty first text be fitted too, since it already equals the empty fitted_.
  if (!text || !rect || (done_ && text->text == fitted_)) return;
  fitted_ = text->text;
  done_ = true;
  wl::TextStyle style;
  style.size = text->fontSize;
  style.rich = text->rich();
  style.lineSpacing = text->lineSpacing;
  // 1500 - 2 * 56 = 1388; a 600-wide text gets a 712-wide strip.
  const float room = kMaxWidth - 2 * kPadding;
  const wl::Vec2 one = wl::Text::Measure(fitted_, style);
  text->wrap = one.x > room;
  style.maxWidth = text->wrap ? room : 0;
  const wl::Vec2 fitted = text->wrap ? wl::Text::Measure(fitted_, style) : one;
  rect->SetSizeDelta({fitted.x + 2 * kPadding, std::max(minHeight, fitted.y + text->fontSize)});
}
