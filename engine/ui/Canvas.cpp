/*
 * Walks a UI tree in the same order for two purposes, drawing it and finding what lies under a
 * point, and fits the root rectangle to the screen. Both walks skip inactive or destroyed objects,
 * call SyncLayout before an object's rectangle is used, and handle an object before its children.
 * Drawing carries opacity down as an argument and clipping as a stack in the draw list. Raycasting
 * gathers hits bottom first, and Canvas::Raycast turns them round.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIRect.h"

namespace wl {
namespace {

// The clipping rectangle of a live mask on the object, or none.
const UIRect* MaskRect(const GameObject& g) {
  auto* m = g.GetComponent<RectMask>();
  return m && m->isActiveAndEnabled() ? g.GetComponent<UIRect>() : nullptr;
}

void Sync(const GameObject& g) {
  if (auto* r = g.GetComponent<UIRect>()) r->SyncLayout();
}

void DrawTree(const GameObject& g, DrawList& list, float alpha) {
  if (!g.activeInHierarchy() || g.IsDestroyed()) return;
  Sync(g);
  // alpha is this call's own copy, so a group fades its subtree without touching siblings.
  for (auto* group : g.GetComponents<CanvasGroup>())
    if (group->enabled()) alpha *= group->alpha;
  for (auto* graphic : g.GetComponents<Graphic>())
    if (graphic->isActiveAndEnabled()) graphic->DrawUI(list, alpha);
  const UIRect* mask = MaskRect(g);
  // Pushed after the object's own graphics, so a mask clips its children and not itself; the pop
  // below must match it.
  if (mask) list.PushClip(mask->screenRect());
  for (auto& child : g.children()) DrawTree(*child, list, alpha);
  if (mask) list.PopClip();
}

// Appends hits in drawing order (bottom first).
void RaycastTree(GameObject& g, Vec2 screen, std::vector<RaycastResult>& out) {
  if (!g.activeInHierarchy() || g.IsDestroyed()) return;
  Sync(g);
  for (auto* group : g.GetComponents<CanvasGroup>())
    if (group->enabled() && !group->blocksRaycasts) return;
  for (auto* graphic : g.GetComponents<Graphic>())
    if (graphic->isActiveAndEnabled() && graphic->raycastTarget && graphic->HitTest(screen)) {
      // One hit per object is enough, however many of its graphics hold the point.
      out.push_back({&g, screen, {screen.x, screen.y, 0}, nullptr});
      break;
    }
  // Outside the mask the children cannot be hit, matching the clip in DrawTree; the object's own
  // hit stands.
  if (const UIRect* mask = MaskRect(g); mask && !mask->ContainsScreenPoint(screen)) return;
  for (auto& child : g.children()) RaycastTree(*child, screen, out);
}

}  // namespace

float Canvas::scaleFactor() const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float rw = w / referenceResolution.x, rh = h / referenceResolution.y;
  // With a 1920x1080 reference, a 1280x960 screen gives ratios 0.667 and 0.889, so the scale is
  // 0.667 and ApplyRoot makes the canvas 1920x1440 units.
  if (scaleMode == ScaleMode::Expand) return std::min(rw, rh);
  float m = Clamp01(matchWidthOrHeight);
  // Blending the logarithms keeps a 2x-wide, 0.5x-tall screen at scale 1 with match 0.5.
  return std::exp2(std::log2(rw) * (1 - m) + std::log2(rh) * m);
}

UIRect& Canvas::rectTransform() const {
  if (auto* r = GetComponent<UIRect>()) return *r;
  return *gameObject().AddComponent<UIRect>();
}

bool Canvas::isRootCanvas() const {
  for (GameObject* p = gameObject().parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::ApplyRoot() const {
  UIRect& r = rectTransform();
  float s = scaleFactor();
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  r.anchorMin_ = r.anchorMax_ = r.pivot_ = {0.5f, 0.5f};
  // scaleFactor returns 1 for an empty screen, so this does not divide by zero then.
  r.sizeDelta_ = {w / s, h / s};
  r.anchoredPosition_ = {};
  Transform& t = transform();
  Vec3 pos = t.position();
  // Compared first, so an unchanged screen writes nothing to the transform; z is left as it was.
  if (pos.x != w / 2 || pos.y != h / 2) t.SetPosition({w / 2, h / 2, pos.z});
  Vec3 scale = t.localScale();
  if (scale.x != s || scale.y != s) t.SetLocalScale({s, s, scale.z});
}

GameObject* Canvas::CreateLayer(const std::string& name) const {
  GameObject* layer = GameObject::Create(name, &gameObject());
  layer->AddComponent<UIRect>()->StretchToParent();
  return layer;
}

void Canvas::DrawScreen(DrawList& list) {
  // A nested canvas draws nothing here, because the walk from its root reaches it.
  if (isRootCanvas()) DrawTree(gameObject(), list, 1);
}

void Canvas::Raycast(Vec2 screen, std::vector<RaycastResult>& out) const {
  // Collected apart because out may already hold hits from higher canvases, whose order must not
  // be reversed.
  std::vector<RaycastResult> hits;
  RaycastTree(gameObject(), screen, hits);
  out.insert(out.end(), hits.rbegin(), hits.rend());
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> out;
  for (ScreenRenderable* s : ScreenRenderable::All())
    if (auto* c = dynamic_cast<Canvas*>(s); c && c->isRootCanvas()) out.push_back(c);
  // Stable, so canvases of equal sortOrder keep the order in which All lists them.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

}  // namespace wl
