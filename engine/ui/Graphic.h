#pragma once
// Base of the UI elements that draw (images, labels). A graphic with raycastTarget catches
// pointers over its rectangle, even where it is transparent.
#include <array>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace wl {

class UIRect;
class Selectable;

class Graphic : public Component {
 public:
  Color color = Color::white;
  bool raycastTarget = true;

  // Adds the layout component when the object has none yet.
  UIRect& rectTransform() const;
  // color x the state tint of the control that uses it x the alpha of its canvas groups.
  Color EffectiveColor() const;
  Color EffectiveColor(float groupAlpha) const;

  // Emits the drawing in screen pixels; groupAlpha is the product of the enclosing groups.
  virtual void DrawUI(DrawList& list, float groupAlpha) = 0;
  virtual bool HitTest(Vec2 screen) const;

 protected:
  // Local point of the rectangle to screen pixels.
  Vec2 ToScreen(Vec2 local) const;
  // The state tint with the group alpha, without the graphic's own colour.
  Color ExtraTint(float groupAlpha) const;

 private:
  friend class Selectable;
  Ref<Selectable> tintSource_;
};

}  // namespace wl
