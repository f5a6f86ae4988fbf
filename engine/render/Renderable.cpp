#include "engine/render/Renderable.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace wl {
namespace {
// Kept in creation order (by instance id): re-enabled objects return to their place, so ties
// in sorting keep the order objects were made. A removal only clears its slot: a restart turns
// off tens of thousands at once, and closing each gap at once moved the whole tail every time.
// Newcomers wait aside likewise: a map of thousands shown again among ten thousand enemies
// made after it moved the tail for each. The ids stay beside the slots, so searches never
// touch a cleared one; gaps close and newcomers are merged in one pass before the list is
// next read or searched.
template <class T>
class CreationOrder {
 public:
  const std::vector<T*>& Items() {
    Close();
    return items_;
  }
  void Insert(T* item) { arrivals_.push_back(item); }
  void Remove(T* item) {
    if (!arrivals_.empty()) Close();  // the item may be among them; cleared slots need no pass
    const auto at = std::lower_bound(ids_.begin(), ids_.end(), item->instanceId()) - ids_.begin();
    if (at == static_cast<std::ptrdiff_t>(ids_.size()) || items_[at] != item) return;
    items_[at] = nullptr;
    ++gaps_;
  }

 private:
  void Close() {
    if (arrivals_.empty()) {
      if (gaps_ > 0) Merge();
      return;
    }
    std::sort(arrivals_.begin(), arrivals_.end(),
              [](const T* a, const T* b) { return a->instanceId() < b->instanceId(); });
    Merge();
  }
  // The kept slots and the sorted arrivals into one list, in id order.
  void Merge() {
    mergedItems_.clear();
    mergedIds_.clear();
    size_t next = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
      if (!items_[i]) continue;
      for (; next < arrivals_.size() && arrivals_[next]->instanceId() < ids_[i]; ++next) Keep(arrivals_[next]);
      Keep(items_[i]);
    }
    for (; next < arrivals_.size(); ++next) Keep(arrivals_[next]);
    items_.swap(mergedItems_);
    ids_.swap(mergedIds_);
    arrivals_.clear();
    gaps_ = 0;
  }
  void Keep(T* item) {
    mergedItems_.push_back(item);
    mergedIds_.push_back(item->instanceId());
  }

  std::vector<T*> items_;
  std::vector<uint64_t> ids_;
  size_t gaps_ = 0;
  std::vector<T*> arrivals_;
  std::vector<T*> mergedItems_;  // the merge's output, kept for its storage
  std::vector<uint64_t> mergedIds_;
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
