#pragma once
// Turns the mouse and every touch into pointer events for UI controls and for world objects
// with a Collider2D (UI on top wins). Each finger is its own pointer, so two controls can be
// held and dragged at once. Place one EventSystem in the scene (or one that survives scene
// loads): in its Update it reads Input for the frame and delivers, per pointer: press (down;
// the object becomes the selected one when it is an interactable control), release (up, then a
// click when released over the control that got the press), enter/exit as the pointer moves
// across controls, begin-drag once the pointer has moved pixelDragThreshold from the press,
// drag and end-drag to the control the drag began on, and the wheel to the control under the
// mouse. While touches are present the mouse is ignored (phones may mirror touches as a mouse).
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace wl {

class EventSystem : public Component {
 public:
  float pixelDragThreshold = 10;  // screen pixels
  int worldEventMask = ~0;        // layers of the world colliders that pointers reach

  // The most recently enabled event system, or none.
  static EventSystem* current();
  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* object) { selected_ = object; }

  // Everything under a screen point, topmost first: UI controls of every canvas (top canvas
  // first), then world objects whose collider holds the point (seen through the main camera).
  // World objects are those on the current event system's worldEventMask layers.
  static std::vector<RaycastResult> RaycastAll(Vec2 screen);
  // The same for an event's position, into a list (cleared first).
  static void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  // Only the UI controls, topmost first.
  static std::vector<RaycastResult> RaycastUI(Vec2 screen);
  // Only the first of RaycastAll, or an empty result.
  static RaycastResult RaycastFront(Vec2 screen);
  // True when a UI control is under that pointer (the mouse when it has no press).
  bool IsPointerOverUI(int pointerId = PointerEventData::kMouseId) const;
  // The state of a pointer being tracked, or none.
  const PointerEventData* GetPointer(int pointerId) const;

  // Delivers one event to the live components of target that handle it; false when none does.
  // Lets a component pass an event through to another object (for example, the one below).
  static bool Execute(GameObject* target, PointerEventType type, PointerEventData& eventData);
  // Delivers to the first object from start up through its parents that handles the event.
  static GameObject* ExecuteHierarchy(GameObject* start, PointerEventType type, PointerEventData& eventData);
  // That object, without delivering.
  static GameObject* GetEventHandler(GameObject* start, PointerEventType type);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Sample {
    int id;
    Vec2 position;
    bool pressed, released, canceled;
    Vec2 scroll;
  };
  void Process(const Sample& s);
  void Press(PointerEventData& p, GameObject* over);
  void Release(PointerEventData& p, GameObject* over);
  void Drag(PointerEventData& p);
  static void ExitAndEnter(PointerEventData& p, GameObject* newEnter);
  void ForgetPointer(int id);

  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> selected_;
};

}  // namespace wl
