#include "engine/render/TextureAtlas.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace wl::test
