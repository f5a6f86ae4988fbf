#include "engine/render/TextureAtlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Random.h"

namespace wl::test {
namespace {

struct Cell {
  TextureAtlas::Place place;
  int w, h;
  // The picture with its gutter, which no other cell may touch.
  int x0() const { return place.x - TextureAtlas::kGutter; }
  int y0() const { return place.y - TextureAtlas::kGutter; }
  int x1() const { return place.x + w + TextureAtlas::kGutter; }
  int y1() const { return place.y + h + TextureAtlas::kGutter; }
};

TEST(TextureAtlasTest, PicturesAndTheirGuttersNeverOverlapAndStayOnTheirPage) {
  TextureAtlas atlas(256, 100);
  Rng rng(3);
  std::vector<Cell> cells;
  for (uint64_t id = 1; id <= 300; ++id) {
    const int w = rng.Range(1, 101), h = rng.Range(1, 101);
    cells.push_back({atlas.Find(id, w, h), w, h});
  }
  EXPECT_GT(atlas.pageCount(), 3);
  for (size_t i = 0; i < cells.size(); ++i) {
    const Cell& a = cells[i];
    ASSERT_GE(a.place.page, 0);
    EXPECT_GE(a.x0(), 0);
    EXPECT_GE(a.y0(), 0);
    EXPECT_LE(a.x1(), 256);
    EXPECT_LE(a.y1(), 256);
    for (size_t j = 0; j < i; ++j) {
      const Cell& b = cells[j];
      const bool apart = a.place.page != b.place.page || a.x1() <= b.x0() || b.x1() <= a.x0() ||
                         a.y1() <= b.y0() || b.y1() <= a.y0();
      EXPECT_TRUE(apart) << "pictures " << i << " and " << j << " overlap";
    }
  }
}

TEST(TextureAtlasTest, APictureKeepsItsPlaceAndLargeOnesGetNone) {
  TextureAtlas atlas(512, 128);
  const TextureAtlas::Place first = atlas.Find(7, 40, 30);
  atlas.Find(8, 50, 50);
  const TextureAtlas::Place again = atlas.Find(7, 40, 30);
  EXPECT_EQ(again.page, first.page);
  EXPECT_EQ(again.x, first.x);
  EXPECT_EQ(again.y, first.y);
  EXPECT_FALSE(atlas.Fits(129, 10));
  EXPECT_EQ(atlas.Find(9, 129, 10).page, -1);
  EXPECT_EQ(atlas.Find(10, 10, 0).page, -1);
}

TEST(TextureAtlasTest, AnEmptiedPageTakesNewPicturesInsteadOfANewPage) {
  TextureAtlas atlas(128, 120);
  atlas.Find(1, 120, 120);  // fills page 0
  EXPECT_EQ(atlas.Find(2, 120, 120).page, 1);
  atlas.Release(1);
  EXPECT_EQ(atlas.PicturesOn(0), 0);
  EXPECT_EQ(atlas.Find(3, 120, 120).page, 0);
  EXPECT_EQ(atlas.pageCount(), 2);
  atlas.Release(42);  // never placed: nothing happens
  EXPECT_EQ(atlas.PicturesOn(1), 1);
}

TEST(TextureAtlasTest, TheGutterRepeatsTheEdgeTexels) {
  // 2 x 2: a b / c d, top row first.
  const Bitmap picture{2, 2, {1, 2, 3, 4}};
  std::vector<uint32_t> out;
  TextureAtlas::Extrude(picture, out);
  constexpr int g = TextureAtlas::kGutter, w = 2 + 2 * g;
  ASSERT_EQ(out.size(), static_cast<size_t>(w * w));
  const auto at = [&](int x, int y) { return out[static_cast<size_t>(y) * w + x]; };
  EXPECT_EQ(at(g, g), 1u);
  EXPECT_EQ(at(g + 1, g + 1), 4u);
  EXPECT_EQ(at(0, 0), 1u);          // corner takes the corner texel
  EXPECT_EQ(at(w - 1, 0), 2u);
  EXPECT_EQ(at(0, w - 1), 3u);
  EXPECT_EQ(at(w - 1, w - 1), 4u);
  EXPECT_EQ(at(g + 1, 0), 2u);      // above the top row: the top row
  EXPECT_EQ(at(0, g + 1), 3u);      // left of the bottom row: its first texel
}

// What shows of a picture: its inked texels and one texel round them, in uv with v up.
TEST(TextureAtlasTest, TheVisibleBoxHoldsTheInkAndATexelOfMargin) {
  Bitmap picture{10, 8, std::vector<uint32_t>(80, 0x00FFFFFFu)};  // clear, coloured
  EXPECT_EQ(TextureAtlas::VisibleUv(picture).w, 0);
  picture.pixels[2 * 10 + 3] = 0x01000000u;  // x 3, row 2 from the top: faint
  picture.pixels[4 * 10 + 6] = 0xFF000000u;  // x 6, row 4
  const Rect box = TextureAtlas::VisibleUv(picture);
  EXPECT_FLOAT_EQ(box.x, 2 / 10.0f);
  EXPECT_FLOAT_EQ(box.xMax(), 8 / 10.0f);
  EXPECT_FLOAT_EQ(box.yMax(), 1 - 1 / 8.0f);  // row 1 is its top
  EXPECT_FLOAT_EQ(box.y, 1 - 6 / 8.0f);       // row 5 its bottom
  picture.pixels[0] = picture.pixels[79] = 0xFF000000u;  // ink in two corners: all of it
  EXPECT_EQ(TextureAtlas::VisibleUv(picture), (Rect{0, 0, 1, 1}));
}

// Small pictures of blobs with holes and a nearly opaque texel or two: a filtered sample inside
// the opaque box reads alpha-255 texels only, and the box is the largest there is.
TEST(TextureAtlasTest, TheOpaqueBoxHoldsOnlyOpaqueTexelsAndIsTheLargest) {
  Rng rng(11);
  for (int round = 0; round < 60; ++round) {
    const int w = rng.Range(1, 13), h = rng.Range(1, 13);
    Bitmap picture{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
    const float cx = rng.Range(0.0f, static_cast<float>(w)), cy = rng.Range(0.0f, static_cast<float>(h));
    const float r = rng.Range(1.0f, 8.0f);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool inside = std::hypot(x + 0.5f - cx, y + 0.5f - cy) < r && rng.Range(0, 12) != 0;
        const uint32_t alpha = !inside ? 0 : rng.Range(0, 15) == 0 ? 254 : 255;
        picture.pixels[static_cast<size_t>(y) * w + x] = alpha << 24 | 0x336699u;
      }
    const auto opaque = [&](int x, int y) { return picture.pixels[static_cast<size_t>(y) * w + x] >> 24 == 255; };
    int largest = 0;  // of every box of opaque texels at least two wide and high
    for (int y0 = 0; y0 < h; ++y0)
      for (int x0 = 0; x0 < w; ++x0)
        for (int y1 = y0 + 2; y1 <= h; ++y1)
          for (int x1 = x0 + 2; x1 <= w; ++x1) {
            bool all = true;
            for (int y = y0; y < y1 && all; ++y)
              for (int x = x0; x < x1 && all; ++x) all = opaque(x, y);
            if (all) largest = std::max(largest, (x1 - x0) * (y1 - y0));
          }
    const Rect box = TextureAtlas::OpaqueUv(picture);
    SCOPED_TRACE("round " + std::to_string(round));
    if (largest == 0) {
      EXPECT_EQ(box, Rect{});
      continue;
    }
    ASSERT_GT(box.w, 0);
    ASSERT_GT(box.h, 0);
    EXPECT_EQ(std::lround((box.w * w + 1) * (box.h * h + 1)), largest);
    // Texels a sample at texel coordinate t mixes: floor(t - 0.5) and the next one (a thousandth
    // of a texel in from the edges, for the rounding of the box itself).
    const auto first = [](float t) { return static_cast<int>(std::floor(t - 0.5f + 1e-3f)); };
    const auto last = [](float t) { return static_cast<int>(std::floor(t - 0.5f - 1e-3f)) + 1; };
    for (int y = std::max(first((1 - box.yMax()) * h), 0); y <= std::min(last((1 - box.y) * h), h - 1); ++y)
      for (int x = std::max(first(box.x * w), 0); x <= std::min(last(box.xMax() * w), w - 1); ++x)
        EXPECT_TRUE(opaque(x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace wl::test
