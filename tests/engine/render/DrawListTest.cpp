#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Renderable.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/support/EngineTest.h"

namespace wl::test {
namespace {

// Draws whatever the test asks for, in screen space.
class Painted : public ScreenRenderable {
 public:
  std::function<void(DrawList&)> draw;
  void DrawScreen(DrawList& list) override { draw(list); }
};

// One frame of a fresh engine with only this drawing.
Bitmap Paint(std::function<void(DrawList&)> draw) {
  GameObject::Create("Painted")->AddComponent<Painted>()->draw = std::move(draw);
  return Frame();
}

using DrawListTest = wl::test::EngineTest;

TEST_F(DrawListTest, ClipsNestAndPopBack) {
  Bitmap f = Paint([](DrawList& list) {
    list.PushClip({50, 20, 40, 30});  // x 50..90, y 20..50
    list.PushClip({80, 0, 100, 100});  // narrows to x 80..90
    list.FillRect({0, 0, kW, kH}, Color::red);
    list.PopClip();
    list.FillRect({0, 0, 60, 40}, Color::green);  // clipped to x 50..60, y 20..40
    list.PopClip();
    list.FillRect({0, 90, 10, 10}, Color::blue);
  });
  EXPECT_EQ(RgbAt(f, 85, 30).r, 255);
  EXPECT_EQ(RgbAt(f, 75, 45).r, 0);
  EXPECT_EQ(RgbAt(f, 55, 30).g, 255);
  EXPECT_EQ(RgbAt(f, 45, 30).g, 0);
  EXPECT_EQ(RgbAt(f, 55, 15).g, 0);
  EXPECT_EQ(RgbAt(f, 5, 95).b, 255);
  EXPECT_EQ(RgbAt(f, 100, 80).r + RgbAt(f, 100, 80).g, 0);
}

TEST_F(DrawListTest, TexturedTrianglesSampleTheirUvAndUseBottomLeftOrigin) {
  // A picture whose top row is red and bottom row green, drawn upright on the left.
  std::vector<uint32_t> px(4 * 4, kGreen);
  for (int x = 0; x < 4; ++x) px[x] = kRed;
  auto picture = Texture::FromPixels(4, 4, px);
  Bitmap f = Paint([&](DrawList& list) {
    list.Quad(picture.get(), {0, 0, 1, 1}, {Vec2{0, 0}, {40, 0}, {40, 40}, {0, 40}}, Color::white);
  });
  EXPECT_EQ(RgbAt(f, 20, 36).r, 255);  // top of the quad: the picture's top row
  EXPECT_EQ(RgbAt(f, 20, 4).g, 255);
  EXPECT_EQ(RgbAt(f, 60, 20).g, 0);  // nothing outside it
}

TEST_F(DrawListTest, BatchesJoinWhileTextureAndClipStayTheSame) {
  auto a = Texture::Solid(2, 2, kRed), b = Texture::Solid(2, 2, kGreen);
  DrawList list;
  list.Begin(kW, kH);
  const std::array<Vec2, 4> q{Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  list.Quad(a.get(), {0, 0, 1, 1}, q, Color::white);
  list.Quad(a.get(), {0, 0, 1, 1}, q, Color::white);
  list.Quad(b.get(), {0, 0, 1, 1}, q, Color::white);
  list.PushClip({0, 0, 5, 5});
  list.Quad(b.get(), {0, 0, 1, 1}, q, Color::white);
  list.Quad(b.get(), {0, 0, 1, 1}, q, Color::clear);  // invisible: skipped
  ASSERT_EQ(list.batches().size(), 3u);
  EXPECT_EQ(list.batches()[0].indexCount, 12);
  EXPECT_EQ(list.batches()[1].texture, b.get());
  EXPECT_TRUE(list.batches()[2].clipped);
  EXPECT_EQ(list.batches()[2].indexCount, 6);
}

}  // namespace
}  // namespace wl::test
