#include "engine/render/Renderable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace wl {
namespace {
// Kept in creation order (by instance id): re-enabled objects return to their place, so ties
// in sorting keep the order objects were made. A removal only clears its slot: a restart turns
// off tens of thousands at once, and closing each gap at once moved the whole tail every time.
// The ids stay beside the slots, so searches never touch a cleared one, and the gaps close in
// one pass before the list is next read or grown.
template <class T>
class CreationOrder {
 public:
  const std::vector<T*>& Items() {
    Close();
    return items_;
  }
  void Insert(T* item) {
    Close();
    const auto at = std::lower_bound(ids_.begin(), ids_.end(), item->instanceId()) - ids_.begin();
    items_.insert(items_.begin() + at, item);
    ids_.insert(ids_.begin() + at, item->instanceId());
  }
  void Remove(T* item) {
    const auto at = std::lower_bound(ids_.begin(), ids_.end(), item->instanceId()) - ids_.begin();
    if (at == static_cast<std::ptrdiff_t>(ids_.size()) || items_[at] != item) return;
    items_[at] = nullptr;
    ++gaps_;
  }

 private:
  void Close() {
    if (gaps_ == 0) return;
    size_t kept = 0;
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i]) {
        items_[kept] = items_[i];
        ids_[kept++] = ids_[i];
      }
    items_.resize(kept);
    ids_.resize(kept);
    gaps_ = 0;
  }

  std::vector<T*> items_;
  std::vector<uint64_t> ids_;
  size_t gaps_ = 0;
};

CreationOrder<Renderable>& WorldList() {
  static CreationOrder<Renderable> list;
  return list;
}
CreationOrder<ScreenRenderable>& ScreenList() {
  static CreationOrder<ScreenRenderable> list;
  return list;
}
}  // namespace

void Renderable::OnEnable() { WorldList().Insert(this); }
void Renderable::OnDisable() { WorldList().Remove(this); }
const std::vector<Renderable*>& Renderable::All() { return WorldList().Items(); }

void ScreenRenderable::OnEnable() { ScreenList().Insert(this); }
void ScreenRenderable::OnDisable() { ScreenList().Remove(this); }
const std::vector<ScreenRenderable*>& ScreenRenderable::All() { return ScreenList().Items(); }

}  // namespace wl
