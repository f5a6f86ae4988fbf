#pragma once
// Partitioning without a branch per item that leaves the items in exactly the order
// std::partition leaves them in: the items on the wrong side swap pairwise, the first misplaced
// one on the left with the last misplaced one on the right, and so on. The agent tree's order
// decides which of two equally near neighbours an agent keeps, so it must not change.
#include <utility>

namespace RVO {

// goesLeft[i] (0 or 1) tells where items[i] belongs; `leftCount` is how many belong left.
// `scratch` has room for `count` ints.
template <class T>
void partitionBySide(T* items, int count, const unsigned char* goesLeft, int leftCount, int* scratch) {
  int* const wrongLeft = scratch;
  int onLeft = 0;
  for (int i = 0; i < leftCount; ++i) {
    wrongLeft[onLeft] = i;
    onLeft += 1 - goesLeft[i];
  }
  // As many belong left among the right part as belong right among the left part.
  int* const wrongRight = wrongLeft + onLeft;
  int onRight = 0;
  for (int i = count - 1; onRight < onLeft; --i) {
    wrongRight[onRight] = i;
    onRight += goesLeft[i];
  }
  for (int k = 0; k < onLeft; ++k) std::swap(items[wrongLeft[k]], items[wrongRight[k]]);
}

}  // namespace RVO
