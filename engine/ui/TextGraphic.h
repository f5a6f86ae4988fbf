#pragma once
// Shared part of the two label kinds: a text laid out inside the element's rectangle.
#include <string>

#include "engine/render/Text.h"
#include "engine/ui/Graphic.h"

namespace wl {

class TextGraphic : public Graphic {
 public:
  std::string text;
  float fontSize = 32;  // reference units; scaled with the canvas
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wrap = true;  // wrap at the rectangle's width
  float lineSpacing = 1;

  bool rich() const { return rich_; }
  // Size the text takes at the current width, in reference units.
  Vec2 preferredSize() const;

  void DrawUI(DrawList& list, float groupAlpha) override;

 protected:
  explicit TextGraphic(bool rich) : rich_(rich) { raycastTarget = false; }

 private:
  TextStyle StyleAt(float pixelScale, Color tint) const;

  bool rich_;
  TextLayout layout_;
};

}  // namespace wl
