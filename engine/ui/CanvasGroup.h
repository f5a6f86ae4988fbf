#pragma once
// Controls a whole subtree: its opacity multiplies every child's, and it can stop the subtree
// from catching pointers (they pass through to what lies below) or from being interacted with.
#include "engine/Component.h"

namespace wl {

class GameObject;

class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Products over the enabled groups on the object and its ancestors.
  static float AlphaOf(const GameObject& object);
  static bool InteractableOf(const GameObject& object);
  static bool BlocksRaycastsOf(const GameObject& object);
};

}  // namespace wl
