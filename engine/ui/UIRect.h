#pragma once
// Layout of a UI element inside its parent's rectangle: anchors (fractions of the parent),
// a pivot (fraction of itself), the pivot's offset from the anchors and the size beyond the
// anchors' span. The element's Transform carries the result, so scaling, rotating and moving
// the Transform work as on any object; on a screen-space canvas world units are screen pixels.
// A new element sits at its anchors (anchored position zero). Once laid out, moving its
// Transform directly (SetPosition, SetLocalPosition, re-parenting) is taken into the anchored
// position on the next layout read.
#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace wl {

class Camera;

class UIRect final : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);
  // Edges relative to the anchors: bottom-left corner from anchorMin, top-right from anchorMax.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Anchors at the parent's corners and zero offsets: covers the parent exactly.
  void StretchToParent();
  // Sets the size along an axis without moving the pivot (anchors kept).
  void SetSize(Vec2 size);

  // The rectangle in local units, relative to the pivot.
  Rect rect() const;
  // Corners bottom-left, bottom-right, top-right, top-left, in world space.
  std::array<Vec3, 4> GetWorldCorners() const;
  // Axis-aligned screen box of the corners.
  Rect screenRect() const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // Screen point to this element's local coordinates (relative to the pivot). Canvases draw in
  // screen space, so the camera is not needed and may be none. False when the element has no
  // area to map onto (zero scale).
  bool ScreenPointToLocalPoint(Vec2 screen, const Camera* camera, Vec2& local) const;

  // Brings this element and its ancestors up to date (parent size, grid layouts, direct
  // Transform moves). Reads above do it themselves.
  void SyncLayout() const;

 private:
  friend class Canvas;
  friend class GridLayout;
  UIRect* ParentRect() const;
  Rect ParentRectValue() const;
  Vec2 AnchorReference(const Rect& parent) const;
  Vec2 SizeIn(const Rect& parent) const;
  // Takes a direct Transform move into the anchored position, then writes the Transform.
  void Apply() const;
  void Write() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  mutable Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 written_;
  mutable bool hasWritten_ = false;
};

}  // namespace wl
