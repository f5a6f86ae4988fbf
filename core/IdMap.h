#pragma once
// A map from int ids to values in one sorted array: walked in id order like std::map, but
// lookups and walks stay in contiguous memory, which matters when thousands of enemies are
// looked up and walked every frame. Ids handed out in rising order are appended at the end.
// Inserting or erasing moves the entries behind it and invalidates iterators.
#include <algorithm>
#include <utility>
#include <vector>

template <class V>
class IdMap {
 public:
  using value_type = std::pair<int, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  auto rbegin() { return items_.rbegin(); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() { items_.clear(); }

  iterator find(int id) {
    auto it = LowerBound(id);
    return it != items_.end() && it->first == id ? it : items_.end();
  }
  const_iterator find(int id) const { return const_cast<IdMap*>(this)->find(id); }
  bool contains(int id) const { return find(id) != end(); }

  V& operator[](int id) {
    if (items_.empty() || items_.back().first < id) return items_.emplace_back(id, V{}).second;
    auto it = LowerBound(id);
    if (it == items_.end() || it->first != id) it = items_.emplace(it, id, V{});
    return it->second;
  }

  iterator erase(iterator it) { return items_.erase(it); }

 private:
  iterator LowerBound(int id) {
    return std::lower_bound(items_.begin(), items_.end(), id, [](const value_type& e, int key) { return e.first < key; });
  }

  std::vector<value_type> items_;
};
