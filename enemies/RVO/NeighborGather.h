#pragma once
// The agents found within a fixed range, kept in the order they were met, then ranked. Filling
// and ranking need no branch per agent, which is what makes a short range cheap to search this
// way instead of shrinking the range as neighbours turn up.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "enemies/RVO/Agent.h"
#include "enemies/RVO/Lanes.h"

namespace RVO {

struct NeighborGather {
  static constexpr int kCapacity = 48;  // a multiple of 8, for the ranking loop

  int count = 0;
  // A search writes candidates in blocks of four and counts only those in range, so the last
  // block of a run that fits may write up to four entries past the capacity.
  alignas(16) float distSq[kCapacity + 4];
  alignas(16) int slot[kCapacity + 4];

  // A search writes a whole run of candidates and counts only those in range; the run must fit.
  bool fits(int run) const { return count + run <= kCapacity; }

  // Writes the `maxNeighbors` nearest to `out`, nearest first and, at equal distance, in the
  // order they were met; returns how many. `tied` tells whether any two were equally near.
  int rank(AgentNeighbor* out, int maxNeighbors, bool& tied) {
    const int n = count;
    const int padded = (n + 7) & ~7;
    for (int j = n; j < padded; ++j) distSq[j] = std::numeric_limits<float>::infinity();
    // Eight candidates at a time count the nearer ones, so no count needs a horizontal sum. Apart
    // from ties, those counts are 0 .. n - 1 once each.
    std::uint64_t counts = 0;
    for (int i = 0; i < padded; i += 8) {
      using Floats8 = float __attribute__((vector_size(32)));
      using Ints8 = int __attribute__((vector_size(32)));
      Floats8 d;
      std::memcpy(&d, distSq + i, sizeof d);
      Ints8 nearerCounts = {};
      for (int j = 0; j < n; ++j) nearerCounts -= distSq[j] < d;
      alignas(32) int nearer[8];
      std::memcpy(nearer, &nearerCounts, sizeof nearer);
      for (int k = 0; k < 8 && i + k < n; ++k) {
        counts |= std::uint64_t{1} << nearer[k];
        if (nearer[k] < maxNeighbors) out[nearer[k]] = {distSq[i + k], slot[i + k]};
      }
    }
    tied = n > 0 && counts != ~std::uint64_t{0} >> (64 - n);
    if (tied) {
      // Equally near candidates shared a count: the one met first goes first.
      for (int i = 0; i < n; ++i) {
        int nearer = 0;
        for (int j = 0; j < n; ++j) nearer += static_cast<int>(distSq[j] < distSq[i] || (j < i && distSq[j] == distSq[i]));
        if (nearer < maxNeighbors) out[nearer] = {distSq[i], slot[i]};
      }
    }
    return std::min(n, maxNeighbors);
  }
};

}  // namespace RVO
