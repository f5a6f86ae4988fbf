#pragma once
// Shows a large content rectangle through a smaller viewport and moves it by dragging or by the
// mouse wheel, kept inside the viewport's bounds; optionally it glides on after a fling. Put a
// RectMask on the viewport to clip the content, which is a child of the viewport. Motion uses
// real time, so it works while the game is paused.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIRect.h"

namespace wl {

class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
 public:
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of the speed left after one second
  float scrollSensitivity = 60;     // reference units per wheel notch

  UIRect* content() const { return content_.get(); }
  void SetContent(UIRect* content) { content_ = content; }
  // The viewport; this object's rectangle unless set.
  UIRect& viewport() const;
  void SetViewport(UIRect* viewport) { viewport_ = viewport; }

  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  // Vertical: 0 at the bottom end, 1 at the top (also when everything fits). Horizontal: 0 at
  // the left end (also when everything fits), 1 at the right.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float t);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float t);

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Vec2 contentMin, contentMax, viewMin, viewMax;
  };
  Bounds Measure() const;
  // Moves the content by delta in viewport units, clamped; returns the movement applied.
  Vec2 MoveContent(Vec2 delta);
  float NormalizedOnAxis(int axis) const;
  void SetNormalizedOnAxis(int axis, float t);
  bool LocalPointer(Vec2 screen, const PointerEventData& eventData, Vec2& local) const;

  Ref<UIRect> content_;
  Ref<UIRect> viewport_;
  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 velocity_;
  Vec2 lastPosition_;
  bool hasLast_ = false;
};

}  // namespace wl
