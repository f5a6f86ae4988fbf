/*
 * Turns anchors, pivot, offset and size into a Transform position, and takes direct Transform
 * moves back into the offset. Layout reads and setters first bring the ancestors and the element
 * up to date through SyncLayout; setters then change their fields and call Write. The last written
 * position tells a direct move from the layout's own result.
 */
#include "engine/ui/UIRect.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"

namespace wl {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

Canvas* RootCanvasOn(const GameObject& g) {
  Canvas* c = g.GetComponent<Canvas>();
  return c && c->isRootCanvas() ? c : nullptr;
}

}  // namespace

// Null ends the chain: at a root canvas, at an object without a parent, or under a parent with
// neither Canvas nor UIRect. The screen then serves as the parent rectangle.
UIRect* UIRect::ParentRect() const {
  if (RootCanvasOn(gameObject())) return nullptr;
  GameObject* p = gameObject().parent();
  if (!p) return nullptr;
  if (auto* c = p->GetComponent<Canvas>()) return &c->rectTransform();  // made on first use
  return p->GetComponent<UIRect>();
}

Rect UIRect::ParentRectValue() const {
  if (UIRect* p = ParentRect()) {
    Vec2 s = p->SizeIn(p->ParentRectValue());
    // Relative to the parent's pivot, where a child's local position is measured from: a 200 wide
    // parent with pivot 0.5 runs from -100 to 100.
    return {-p->pivot_.x * s.x, -p->pivot_.y * s.y, s.x, s.y};
  }
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Vec2 UIRect::SizeIn(const Rect& parent) const {
  Vec2 span = Mul(anchorMax_ - anchorMin_, {parent.w, parent.h});
  return span + sizeDelta_;
}

Vec2 UIRect::AnchorReference(const Rect& parent) const {
  Vec2 origin{parent.x, parent.y};
  Vec2 size{parent.w, parent.h};
  Vec2 lo = origin + Mul(anchorMin_, size);
  Vec2 hi = origin + Mul(anchorMax_, size);
  // With anchors 0 and 1 across that parent, lo is -100 and hi is 100, so a pivot of 0.25 gives
  // -50. When both anchors are equal the pivot has no effect here.
  return lo + Mul(hi - lo, pivot_);
}

void UIRect::Write() const {
  Vec2 want = AnchorReference(ParentRectValue()) + anchoredPosition_;
  Vec3 lp = transform().localPosition();
  if (lp.x != want.x || lp.y != want.y) transform().SetLocalPosition({want.x, want.y, lp.z});
  // Apply compares the Transform with this exact value, so each layout write has to be recorded or
  // it would be mistaken for a direct move.
  written_ = want;
  hasWritten_ = true;
}

void UIRect::Apply() const {
  if (Canvas* c = RootCanvasOn(gameObject())) {
    c->ApplyRoot();
    return;
  }
  Vec3 lp = transform().localPosition();
  // A Transform moved directly since the last layout says where the element is.
  if (hasWritten_ && (lp.x != written_.x || lp.y != written_.y))
    anchoredPosition_ = lp.xy() - AnchorReference(ParentRectValue());
  Write();
  if (auto* grid = GetComponent<GridLayout>(); grid && grid->enabled()) grid->Arrange();
}

void UIRect::SyncLayout() const {
  std::vector<const UIRect*> chain;
  for (const UIRect* r = this; r; r = r->ParentRect()) chain.push_back(r);
  // Outermost first, so a parent's grid has been arranged before its children are applied.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Apply();
}

Vec2 UIRect::anchoredPosition() const {
  SyncLayout();
  return anchoredPosition_;
}

void UIRect::SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
void UIRect::SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }

void UIRect::SetAnchors(Vec2 min, Vec2 max) {
  // Syncing first takes in a direct Transform move under the old anchors. Without it, Write would
  // overwrite that move. The other setters sync for the same reason.
  SyncLayout();
  anchorMin_ = min;
  anchorMax_ = max;
  Write();
}

void UIRect::SetPivot(Vec2 v) {
  SyncLayout();
  pivot_ = v;
  Write();
}

void UIRect::SetAnchoredPosition(Vec2 v) {
  SyncLayout();
  anchoredPosition_ = v;
  Write();
}

void UIRect::SetSizeDelta(Vec2 v) {
  SyncLayout();
  sizeDelta_ = v;
  Write();
}

void UIRect::SetSize(Vec2 size) {
  SyncLayout();
  Rect p = ParentRectValue();
  sizeDelta_ = size - Mul(anchorMax_ - anchorMin_, {p.w, p.h});
  Write();
}

Vec2 UIRect::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vec2 UIRect::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_); }

void UIRect::SetOffsetMin(Vec2 v) {
  Vec2 d = v - offsetMin();
  sizeDelta_ -= d;
  // Keeps the top-right corner in place. With size 100, pivot 0.5 and position 0, moving the
  // offset from -50 to -30 gives d = 20, size 80 and position 10; the far edge stays at 10 + 40 =
  // 50.
  anchoredPosition_ += Mul(d, Vec2{1, 1} - pivot_);
  Write();
}

void UIRect::SetOffsetMax(Vec2 v) {
  Vec2 d = v - offsetMax();
  sizeDelta_ += d;
  anchoredPosition_ += Mul(d, pivot_);
  Write();
}

void UIRect::StretchToParent() {
  // Anchors go first because the offsets are measured from them.
  SetAnchors({0, 0}, {1, 1});
  SetOffsetMin({0, 0});
  SetOffsetMax({0, 0});
}

Rect UIRect::rect() const {
  SyncLayout();
  Vec2 s = SizeIn(ParentRectValue());
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

std::array<Vec3, 4> UIRect::GetWorldCorners() const {
  Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.x, r.y}), t.TransformPoint({r.xMax(), r.y}), t.TransformPoint({r.xMax(), r.yMax()}),
          t.TransformPoint({r.x, r.yMax()})};
}

Rect UIRect::screenRect() const {
  auto c = GetWorldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // Rotation or a negative scale can put any corner at an extreme, so all four are compared.
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool UIRect::ScreenPointToLocalPoint(Vec2 screen, const Camera* /*camera*/, Vec2& local) const {
  SyncLayout();
  Vec3 s = transform().lossyScale();
  if (s.x == 0 || s.y == 0) return false;
  local = transform().InverseTransformPoint({screen.x, screen.y, transform().position().z}).xy();
  return true;
}

bool UIRect::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  return ScreenPointToLocalPoint(screen, nullptr, local) && rect().Contains(local);
}

}  // namespace wl
