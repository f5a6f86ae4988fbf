#include "engine/render/Renderable.h"

#include <algorithm>

namespace wl {
namespace {
// Kept in creation order (by instance id): re-enabled objects return to their place, so ties
// in sorting keep the order objects were made.
template <class T>
void Insert(std::vector<T*>& list, T* item) {
  auto at = std::lower_bound(list.begin(), list.end(), item,
                             [](const T* a, const T* b) { return a->instanceId() < b->instanceId(); });
  list.insert(at, item);
}

template <class T>
void Remove(std::vector<T*>& list, T* item) {
  auto at = std::lower_bound(list.begin(), list.end(), item,
                             [](const T* a, const T* b) { return a->instanceId() < b->instanceId(); });
  if (at != list.end() && *at == item) list.erase(at);
}

std::vector<Renderable*>& WorldList() {
  static std::vector<Renderable*> list;
  return list;
}
std::vector<ScreenRenderable*>& ScreenList() {
  static std::vector<ScreenRenderable*> list;
  return list;
}
}  // namespace

void Renderable::OnEnable() { Insert(WorldList(), this); }
void Renderable::OnDisable() { Remove(WorldList(), this); }
const std::vector<Renderable*>& Renderable::All() { return WorldList(); }

void ScreenRenderable::OnEnable() { Insert(ScreenList(), this); }
void ScreenRenderable::OnDisable() { Remove(ScreenList(), this); }
const std::vector<ScreenRenderable*>& ScreenRenderable::All() { return ScreenList(); }

}  // namespace wl
