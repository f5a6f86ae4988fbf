#include "engine/render/CoverageMask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Random.h"

namespace wl::test {
namespace {

constexpr int kW = 150, kH = 90;

// How far inside the parallelogram o + ex * s + ey * t (s, t in 0..1) a point lies, in pixels
// (negative outside).
float Inside(Vec2 o, Vec2 ex, Vec2 ey, Vec2 p) {
  const float cross = Vec2::Cross(ex, ey);
  const Vec2 d = p - o;
  const float s = Vec2::Cross(d, ey) / cross, t = Vec2::Cross(ex, d) / cross;
  const float area = std::fabs(cross);
  return std::min({s * area / ey.Magnitude(), (1 - s) * area / ey.Magnitude(), t * area / ex.Magnitude(),
                   (1 - t) * area / ex.Magnitude()});
}

// Parallelograms lined up with the pixels, flipped, turned, sheared and partly off the target,
// under clips: what is covered lies that far inside and inside the clip, and a tile that lies
// well inside is covered (else nothing would ever be left out).
TEST(CoverageMaskTest, CoversTheTilesWellInsideAndNoOthers) {
  constexpr int t = CoverageMask::kTile;
  Rng rng(7);
  for (int round = 0; round < 200; ++round) {
    const Vec2 o{rng.Range(-20.0f, 160.0f), rng.Range(-20.0f, 100.0f)};
    const float angle = round % 3 == 0 ? 0.0f : rng.Range(0.0f, 6.283f);
    const float w = rng.Range(-80.0f, 80.0f), h = rng.Range(-60.0f, 60.0f);
    const float shear = round % 5 == 1 ? rng.Range(-0.5f, 0.5f) : 0.0f;
    const Vec2 ex = Vec2{std::cos(angle), std::sin(angle)} * w;
    const Vec2 ey = Vec2{-std::sin(angle) + shear * std::cos(angle), std::cos(angle) + shear * std::sin(angle)} * h;
    const float margin = round % 4 == 0 ? 0.0f : rng.Range(0.5f, 3.0f);
    const CoverageMask::Area clip = round % 2 == 0 ? CoverageMask::Area{0, 0, kW, kH}
                                                   : CoverageMask::Area{rng.Range(-5, 60), rng.Range(-5, 40),
                                                                        rng.Range(60, 160), rng.Range(40, 100)};
    CoverageMask mask;
    mask.Reset(kW, kH);
    mask.Cover(o, ex, ey, margin, clip);
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<float> inside(static_cast<size_t>(kW) * kH);  // per pixel, -1 outside the clip
    std::vector<float> least(static_cast<size_t>((kW + t - 1) / t) * ((kH + t - 1) / t), 1e30f);  // per tile
    const auto tile = [&](int x, int y) { return static_cast<size_t>(y / t) * ((kW + t - 1) / t) + x / t; };
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const bool inClip = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1;
        const float d = !inClip || Vec2::Cross(ex, ey) == 0 ? -1.0f : Inside(o, ex, ey, {x + 0.5f, y + 0.5f});
        inside[static_cast<size_t>(y) * kW + x] = d;
        least[tile(x, y)] = std::min(least[tile(x, y)], d);
      }
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        if (mask.Covered(x, y)) ASSERT_GE(inside[static_cast<size_t>(y) * kW + x], margin - 1e-3f) << x << "," << y;
        // Uncovered: some pixel of its tile (those on the target) is not well inside.
        else ASSERT_LT(least[tile(x, y)], margin + 0.02f) << x << "," << y;
      }
  }
}

TEST(CoverageMaskTest, HidesABoxOnlyWhenAllItReachesIsCovered) {
  CoverageMask mask;
  mask.Reset(kW, kH);
  mask.Cover({16, 16}, {96, 0}, {0, 48}, 0, {0, 0, kW, kH});  // pixels 16..111, 16..63: whole tiles
  const CoverageMask::Area all{0, 0, kW, kH};
  struct Case {
    float x0, y0, x1, y1;
    CoverageMask::Area clip;
    bool hidden;
  };
  const Case cases[] = {
      {20, 20, 60, 40, all, true},
      {17, 17, 110, 62, all, true},      // a pixel of slack still inside
      {16.5f, 20, 60, 40, all, false},   // its slack reaches column 15
      {20, 20, 111.5f, 40, all, false},  // and column 112
      {20, 16.9f, 60, 40, all, false},
      {20, 20, 60, 63.5f, all, false},
      {0, 0, 140, 80, {20, 20, 60, 40}, true},  // what the clip lets through is covered
      {0, 0, 140, 80, {15, 20, 60, 40}, false},
      {120, 70, 130, 80, {0, 0, 0, 0}, true},    // an empty clip lets nothing through
      {200, 20, 300, 40, all, true},             // off the target: nothing of it shows
      {std::nanf(""), 20, 60, 40, all, false},   // broken coordinates are drawn, not guessed at
  };
  for (const Case& c : cases)
    EXPECT_EQ(mask.Hides(c.x0, c.y0, c.x1, c.y1, c.clip), c.hidden) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
}

}  // namespace
}  // namespace wl::test
