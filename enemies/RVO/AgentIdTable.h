#pragma once
// Agent id -> index in the simulator's agent list. Ids count up and are never reused, and the
// list keeps its agents in id order, so a table over the ids from the oldest living one answers
// with a subtraction and a load, where a hash map cost a division and a pointer chase for every
// agent the game moves or steers each frame.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace RVO {

class AgentIdTable {
 public:
  // Forgets every id; `nextId` is the next one to be given out.
  void clear(int nextId) {
    base_ = nextId;
    index_.clear();
  }

  // The index of `id`, or -1 for an id not in the list.
  int find(int id) const {
    const long long offset = static_cast<long long>(id) - base_;
    if (offset < 0 || offset >= static_cast<long long>(index_.size())) return -1;
    return index_[static_cast<std::size_t>(offset)];
  }
  bool contains(int id) const { return find(id) >= 0; }

  // `id` is at least the `nextId` of the last clear.
  void set(int id, int index) {
    const auto offset = static_cast<std::size_t>(id - base_);
    if (offset >= index_.size()) index_.resize(offset + 1, -1);
    index_[offset] = index;
  }
  void erase(int id) {
    if (contains(id)) index_[static_cast<std::size_t>(id - base_)] = -1;
  }

  // No id below `oldest` is in the list any more: their entries are dropped once they make up
  // half the table, so it spans about the living ids and trimming costs little per agent.
  void forgetBefore(int oldest) {
    const long long gone = static_cast<long long>(oldest) - base_;
    if (gone <= 0 || 2 * gone < static_cast<long long>(index_.size())) return;
    const auto dropped = static_cast<std::ptrdiff_t>(std::min<long long>(gone, static_cast<long long>(index_.size())));
    index_.erase(index_.begin(), index_.begin() + dropped);
    base_ = oldest;
  }

 private:
  int base_ = 0;  // the id of index_[0]
  std::vector<int> index_;
};

}  // namespace RVO
