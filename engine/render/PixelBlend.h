#pragma once
// The software rasterizer's pixel arithmetic on bytes R, G, B, A: a tint multiplied in and
// straight-alpha "over", one pixel at a time and eight at once. The eight-wide forms take every
// channel through the same integer steps (16-bit lanes hold each product and sum exactly), so
// they give the one-at-a-time results bit for bit.
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Loops over these lanes also come in an AVX2 build, picked when the program loads on a
// processor that has it: twice the lanes an instruction. The integer steps are the same.
// A build may define it empty to test the plain build on such a processor.
#if !defined(WULIN_PIXEL_LANES)
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(__linux__)
#define WULIN_PIXEL_LANES __attribute__((target_clones("avx2", "default")))
#else
#define WULIN_PIXEL_LANES
#endif
#endif

namespace wl::pixel {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

// a * b / 255, rounded.
inline uint32_t Mul8(uint32_t a, uint32_t b) {
  const uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

inline uint32_t Modulate(uint32_t texel, uint32_t tint) {
  if (tint == kWhite) return texel;
  return Mul8(texel & 0xFF, tint & 0xFF) | Mul8(texel >> 8 & 0xFF, tint >> 8 & 0xFF) << 8 |
         Mul8(texel >> 16 & 0xFF, tint >> 16 & 0xFF) << 16 | Mul8(texel >> 24, tint >> 24) << 24;
}

// Weighted mix of two pixels, weight of b in 0..256.
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t wb) {
  const uint32_t wa = 256 - wb;
  const uint32_t rb = (((a & 0xFF00FFu) * wa + (b & 0xFF00FFu) * wb) >> 8) & 0xFF00FFu;
  const uint32_t ag = ((a >> 8 & 0xFF00FFu) * wa + (b >> 8 & 0xFF00FFu) * wb) & 0xFF00FF00u;
  return rb | ag;
}

// Straight-alpha "over": colour = src * a + dst * (1 - a), alpha = a + dstAlpha * (1 - a)
// (mixing towards the source with its alpha raised to one gives exactly that alpha).
inline void Blend(uint32_t& dst, uint32_t src) {
  const uint32_t a = src >> 24;
  if (a == 255) dst = src;
  else if (a != 0) dst = Mix(dst, src | 0xFF000000u, a + (a >> 7));
}

// Wide vectors pass between inline functions of the file using them, never across a call that
// another build of the code could make: the compiler's note on their calling convention does not
// apply there (nor in the files including this one).
#pragma GCC diagnostic ignored "-Wpsabi"
// And they are always inlined, unoptimized builds too: the AVX2 build of a loop hands wide
// vectors to these helpers in registers where a plain build of them would expect memory.
#define WULIN_PIXEL_INLINE [[gnu::always_inline]] inline

using Pixels8 = uint32_t __attribute__((vector_size(32)));
using Mask8 = int32_t __attribute__((vector_size(32)));  // 0 or -1 a pixel
using Bytes32 = uint8_t __attribute__((vector_size(32)));
using Channels32 = uint16_t __attribute__((vector_size(64)));

WULIN_PIXEL_INLINE Pixels8 Load8(const uint32_t* p) {
  Pixels8 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
WULIN_PIXEL_INLINE Mask8 Load8(const int* p) {
  Mask8 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
WULIN_PIXEL_INLINE void Store8(uint32_t* p, Pixels8 v) { std::memcpy(p, &v, sizeof v); }
WULIN_PIXEL_INLINE bool Any(Mask8 m) {
#if defined(__SSE2__)
  using Half = int32_t __attribute__((vector_size(16)));
  const Half either = __builtin_shufflevector(m, m, 0, 1, 2, 3) | __builtin_shufflevector(m, m, 4, 5, 6, 7);
  return _mm_movemask_epi8(__builtin_bit_cast(__m128i, either)) != 0;
#else
  uint64_t w[4];
  std::memcpy(w, &m, sizeof w);
  return (w[0] | w[1] | w[2] | w[3]) != 0;
#endif
}
WULIN_PIXEL_INLINE Pixels8 Select(Mask8 m, Pixels8 yes, Pixels8 no) {
  const Pixels8 bits = __builtin_bit_cast(Pixels8, m);
  return (yes & bits) | (no & ~bits);
}

WULIN_PIXEL_INLINE Channels32 Widen(Pixels8 p) { return __builtin_convertvector(__builtin_bit_cast(Bytes32, p), Channels32); }
WULIN_PIXEL_INLINE Pixels8 Narrow(Channels32 c) { return __builtin_bit_cast(Pixels8, __builtin_convertvector(c, Bytes32)); }
// Each pixel's alpha in all four of its channels.
WULIN_PIXEL_INLINE Channels32 AlphaPerChannel(Channels32 c) {
  return __builtin_shufflevector(c, c, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15, 19, 19, 19, 19, 23, 23,
                                 23, 23, 27, 27, 27, 27, 31, 31, 31, 31);
}

// Modulate of eight texels by one tint, given as Widen of the tint in every pixel.
WULIN_PIXEL_INLINE Pixels8 Modulate8(Pixels8 texels, Channels32 tint) {
  const Channels32 t = Widen(texels) * tint + 128;
  return Narrow((t + (t >> 8)) >> 8);
}

// Blend of eight sources over eight pixels. Weight 0 (clear) gives the pixel back and weight
// 256 (opaque) the source, just as Blend's shortcuts do.
WULIN_PIXEL_INLINE Pixels8 Blend8(Pixels8 dst, Pixels8 src) {
  const Channels32 s = Widen(src), a = AlphaPerChannel(s), w = a + (a >> 7);
  const Channels32 opaqueAlpha = Widen(Pixels8{} + 0xFF000000u);
  return Narrow((Widen(dst) * (256 - w) + (s | opaqueAlpha) * w) >> 8);
}

}  // namespace wl::pixel
