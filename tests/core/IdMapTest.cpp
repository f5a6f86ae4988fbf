/*
 * Runs IdMap through the same operations as a std::map and expects the same contents in ascending
 * id order, whatever order the ids arrived in.
 */
#include "core/IdMap.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {
std::vector<int> Keys(const IdMap<int>& m) {
  std::vector<int> out;
  for (const auto& [id, value] : m) out.push_back(id);
  return out;
}
}  // namespace

// The same inserts, overwrites and erases as a std::map, in any id order: the same walk.
TEST(IdMapTest, WalksAndFindsLikeAnOrderedMap) {
  IdMap<int> flat;
  std::map<int, int> tree;
  // 9 and 2 occur twice, so their later writes must win: 9 ends with 105, not 102. The erases
  // below take a middle id, the smallest and the largest.
  const std::vector<int> ids{5, 6, 9, 2, 7, 9, 0, 12, 3, 2, 13};
  for (size_t i = 0; i < ids.size(); ++i) {
    flat[ids[i]] = static_cast<int>(i) + 100;
    tree[ids[i]] = static_cast<int>(i) + 100;
  }
  for (int gone : {7, 0, 13}) {
    flat.erase(flat.find(gone));
    tree.erase(gone);
  }
  ASSERT_EQ(flat.size(), tree.size());
  auto it = tree.begin();
  for (const auto& [id, value] : flat) {
    EXPECT_EQ(id, it->first);
    EXPECT_EQ(value, it->second) << id;
    ++it;
  }
  for (int id = -1; id < 15; ++id) {
    EXPECT_EQ(flat.contains(id), tree.contains(id)) << id;
    if (tree.contains(id)) {
      EXPECT_EQ(flat.find(id)->second, tree[id]) << id;
    }
  }
  EXPECT_EQ(flat.rbegin()->first, tree.rbegin()->first);
}

TEST(IdMapTest, ReadingAMissingIdAddsItInPlace) {
  IdMap<int> m;
  m[10] = 1;
  m[30] = 3;
  // Reading through operator[] inserts 20 with value 0, between its neighbours rather than at the
  // end.
  EXPECT_EQ(m[20], 0);
  EXPECT_EQ(Keys(m), (std::vector<int>{10, 20, 30}));
  m.clear();
  EXPECT_TRUE(m.empty());
  EXPECT_FALSE(m.contains(10));
}
