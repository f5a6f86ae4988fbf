/*
 * Works out an element's final colour and maps its points and hit tests to the screen. The
 * control's tint is asked for at each call, so a state change needs no notification here.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIRect.h"

namespace wl {

UIRect& Graphic::rectTransform() const {
  if (auto* r = GetComponent<UIRect>()) return *r;
  return *gameObject().AddComponent<UIRect>();
}

Color Graphic::ExtraTint(float groupAlpha) const {
  Color t = tintSource_ ? tintSource_->CurrentTint() : Color::white;
  // A tint alpha of 0.5 in groups at 0.5 gives 0.25.
  t.a *= groupAlpha;
  return t;
}

Color Graphic::EffectiveColor(float groupAlpha) const { return color * ExtraTint(groupAlpha); }

Color Graphic::EffectiveColor() const { return EffectiveColor(CanvasGroup::AlphaOf(gameObject())); }

bool Graphic::HitTest(Vec2 screen) const { return rectTransform().ContainsScreenPoint(screen); }

Vec2 Graphic::ToScreen(Vec2 local) const { return transform().TransformPoint(local).xy(); }

}  // namespace wl
