/*
 * Walks from an object to its topmost parent to combine the enabled groups on the way: opacities
 * multiply, while a single refusal of interaction or raycasts settles the answer.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace wl {

// Groups of 0.5 and 0.8 on the path give 0.4; no group gives 1.
float CanvasGroup::AlphaOf(const GameObject& object) {
  float a = 1;
  for (const GameObject* g = &object; g; g = g->parent())
    for (auto* group : g->GetComponents<CanvasGroup>())
      if (group->enabled()) a *= group->alpha;
  return a;
}

bool CanvasGroup::InteractableOf(const GameObject& object) {
  for (const GameObject* g = &object; g; g = g->parent())
    for (auto* group : g->GetComponents<CanvasGroup>())
      if (group->enabled() && !group->interactable) return false;
  return true;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& object) {
  for (const GameObject* g = &object; g; g = g->parent())
    for (auto* group : g->GetComponents<CanvasGroup>())
      if (group->enabled() && !group->blocksRaycasts) return false;
  return true;
}

}  // namespace wl
