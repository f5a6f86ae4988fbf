#pragma once
// Four floats worked on at once. Every lane takes exactly the operations the one-at-a-time code
// takes, in the same order, and picks between branches by mask, so the results are bit for bit
// the same; only several neighbours or candidates go through together.
#include <bit>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The lane loops also come in an AVX2 build, picked when the program loads on a processor that
// has it: three-operand instructions save the register copies. AVX2 brings no fused multiply-add,
// so each lane still rounds exactly as before.
// A build may define it empty to test the plain build on such a processor.
#if !defined(WULIN_RVO_LANES)
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(__linux__)
#define WULIN_RVO_LANES __attribute__((target_clones("avx2", "default")))
#else
#define WULIN_RVO_LANES
#endif
#endif

namespace RVO {

using Floats4 = float __attribute__((vector_size(16)));
using Ints4 = int __attribute__((vector_size(16)));  // comparisons give 0 or -1 per lane

inline Floats4 sqrt4(Floats4 v) {
#if defined(__SSE2__)
  return std::bit_cast<Floats4>(_mm_sqrt_ps(std::bit_cast<__m128>(v)));
#else
  return Floats4{std::sqrt(v[0]), std::sqrt(v[1]), std::sqrt(v[2]), std::sqrt(v[3])};
#endif
}

// Rows to columns: lane k of column c is element c of row k.
inline void transpose4(Floats4& r0, Floats4& r1, Floats4& r2, Floats4& r3) {
  const Floats4 low01 = __builtin_shufflevector(r0, r1, 0, 4, 1, 5);
  const Floats4 low23 = __builtin_shufflevector(r2, r3, 0, 4, 1, 5);
  const Floats4 high01 = __builtin_shufflevector(r0, r1, 2, 6, 3, 7);
  const Floats4 high23 = __builtin_shufflevector(r2, r3, 2, 6, 3, 7);
  r0 = __builtin_shufflevector(low01, low23, 0, 1, 4, 5);
  r1 = __builtin_shufflevector(low01, low23, 2, 3, 6, 7);
  r2 = __builtin_shufflevector(high01, high23, 0, 1, 4, 5);
  r3 = __builtin_shufflevector(high01, high23, 2, 3, 6, 7);
}

// The lanes set in `mask` as bits, lane 0 lowest.
inline int bits4(Ints4 mask) {
#if defined(__SSE2__)
  return _mm_movemask_ps(std::bit_cast<__m128>(mask));
#else
  return (mask[0] & 1) | (mask[1] & 2) | (mask[2] & 4) | (mask[3] & 8);
#endif
}

// Lane k of the result is lane order[k] of `v` (order in 0 .. 3).
template <class Lanes>
inline Lanes permute4(Lanes v, Ints4 order) {
#if defined(__GNUC__) && !defined(__clang__)
  return __builtin_shuffle(v, order);
#else
  return Lanes{v[order[0]], v[order[1]], v[order[2]], v[order[3]]};
#endif
}

// For each set of lanes (as bits4 gives them): those lanes in order, then filler, and how many.
struct LaneSelection {
  Ints4 order;
  int count;
};
inline constexpr LaneSelection kLaneSelections[16] = {
    {{0, 0, 0, 0}, 0}, {{0, 0, 0, 0}, 1}, {{1, 0, 0, 0}, 1}, {{0, 1, 0, 0}, 2},
    {{2, 0, 0, 0}, 1}, {{0, 2, 0, 0}, 2}, {{1, 2, 0, 0}, 2}, {{0, 1, 2, 0}, 3},
    {{3, 0, 0, 0}, 1}, {{0, 3, 0, 0}, 2}, {{1, 3, 0, 0}, 2}, {{0, 1, 3, 0}, 3},
    {{2, 3, 0, 0}, 2}, {{0, 2, 3, 0}, 3}, {{1, 2, 3, 0}, 3}, {{0, 1, 2, 3}, 4},
};

// `a` in the lanes where `mask` is set, else `b`.
inline Floats4 select4(Ints4 mask, Floats4 a, Floats4 b) {
#if defined(__GNUC__) && !defined(__clang__)
  return mask ? a : b;  // one blend instruction where the processor has one
#else
  return std::bit_cast<Floats4>((mask & std::bit_cast<Ints4>(a)) | (~mask & std::bit_cast<Ints4>(b)));
#endif
}

}  // namespace RVO
