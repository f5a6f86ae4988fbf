#pragma once
// What one pointer (the mouse or one finger) is doing, handed to every pointer handler.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace wl {

class Camera;

// One object under a pointer.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Vec2 screenPosition;
  Vec3 worldPosition;              // the point hit; screen pixels for UI controls
  Camera* camera = nullptr;        // none for UI controls; the main camera for world objects
  bool isUI() const { return camera == nullptr; }
};

struct PointerEventData {
  static constexpr int kMouseId = -1;  // fingers use their finger id (0 and up)

  int pointerId = kMouseId;
  Vec2 position;       // screen pixels, origin bottom-left
  Vec2 delta;          // movement since the last frame
  Vec2 pressPosition;  // where the current press began
  Vec2 scrollDelta;    // y: wheel notches this frame (positive: away from the user)

  // Cameras for converting positions; none when the control is on a screen-space canvas.
  // Valid during the handler call only.
  Camera* pressEventCamera = nullptr;
  Camera* enterEventCamera = nullptr;

  Ref<GameObject> pointerEnter;     // the object the pointer is over (got the last enter)
  Ref<GameObject> pointerPress;     // receives up and click
  Ref<GameObject> rawPointerPress;  // the object hit when the press began
  Ref<GameObject> pointerDrag;      // receives begin-drag, drag and end-drag
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;  // every object that got enter and no exit yet

  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;  // a handler may clear it in pointer-down to drag at once
  bool used = false;
  void Use() { used = true; }

  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
};

}  // namespace wl
