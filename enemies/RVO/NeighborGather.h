#pragma once
// The agents found within a fixed range, kept in the order they were met, then ranked. Filling
// and ranking need no branch per agent, which is what makes a short range cheap to search this
// way instead of shrinking the range as neighbours turn up.
#include <algorithm>
#include <limits>

#include "enemies/RVO/Agent.h"

namespace RVO {

struct NeighborGather {
  static constexpr int kCapacity = 48;  // a multiple of 4, for the ranking loop

  int count = 0;
  alignas(16) float distSq[kCapacity];
  alignas(16) int slot[kCapacity];

  // A search writes a whole run of candidates and counts only those in range; the run must fit.
  bool fits(int run) const { return count + run <= kCapacity; }

  // Writes the `maxNeighbors` nearest to `out`, nearest first and, at equal distance, in the
  // order they were met; returns how many. `tied` tells whether any two were equally near.
  int rank(AgentNeighbor* out, int maxNeighbors, bool& tied) {
    const int n = count;
    const int padded = (n + 3) & ~3;
    for (int j = n; j < padded; ++j) distSq[j] = std::numeric_limits<float>::infinity();
    tied = false;
    for (int i = 0; i < n; ++i) {
      const float d = distSq[i];
      int nearer = 0;
      int asNear = 0;  // itself included
      for (int j = 0; j < padded; ++j) {
        nearer += static_cast<int>(distSq[j] < d);
        asNear += static_cast<int>(distSq[j] == d);
      }
      if (asNear > 1) {
        tied = true;
        for (int j = 0; j < i; ++j) nearer += static_cast<int>(distSq[j] == d);
      }
      if (nearer < maxNeighbors) out[nearer] = {d, slot[i]};
    }
    return std::min(n, maxNeighbors);
  }
};

}  // namespace RVO
