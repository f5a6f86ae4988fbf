#pragma once
// Text placed in the world (enemy levels, floating numbers): anchored at the transform's
// position, sized in world units so it zooms with the camera.
#include <string>

#include "engine/render/Renderable.h"
#include "engine/render/Text.h"

namespace wl {

class TextMesh : public Renderable {
 public:
  TextMesh() { sortingOrder = 100; }  // labels sit over the sprites they name
  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& text() const { return text_; }

  float characterSize = 0.3f;  // em height in world units, times the transform's scale
  Color color = Color::white;  // tints the whole text, rich colours included
  TextAlignment alignment = TextAlignment::MiddleCenter;
  bool rich = true;
  // A rim round every glyph so the text reads on any ground; its width is a fraction of the em.
  Color outlineColor = Color::clear;
  float outlineWidth = 0.08f;

  void Draw(DrawList& list, const Camera& camera) override;
  bool WorldBounds(Rect& bounds) const override;

 private:
  float WorldEm() const;
  std::string text_;
  // Rebuilt only when the text or the pixel size changes.
  TextLayout layout_;
  std::string laidOutText_;
  float laidOutPixels_ = -1;
  bool laidOutRich_ = true;
  TextAlignment laidOutAlignment_ = TextAlignment::MiddleCenter;
};

}  // namespace wl
