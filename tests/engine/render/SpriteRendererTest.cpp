/*
 * Draws small scenes into a bitmap and reads single pixels back at world positions, so the
 * finished frame is what gets checked. A test places sprites with MakeSprite, sets their fields,
 * calls Frame and samples the result with RgbAtWorld. A bitmap holds the scene as it was when
 * drawn, so a test that alters a sprite has to draw again. The camera clears to black, which lets
 * a channel of 0 stand for "nothing drawn here".
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/support/EngineTest.h"

namespace wl::test {
namespace {

// The camera comes after the base SetUp, and a test that calls Restart has to make its own again.
class SpriteRendererTest : public wl::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeCamera(Color::black);
  }
};

TEST_F(SpriteRendererTest, DrawsItsPictureWhereItStandsAndNowhereElse) {
  MakeSprite(SolidPicture(kRed), {3, 2});  // covers x 2..4, y 1..3
  Bitmap f = Frame();
  EXPECT_EQ(RgbAtWorld(f, {3, 2}).r, 255);
  // A tenth of a unit inside the lower left corner at (2, 1). The misses below lie at the origin,
  // half a unit right of the edge at x 4 and half a unit above the edge at y 3.
  EXPECT_EQ(RgbAtWorld(f, {2.1f, 1.1f}).r, 255);
  EXPECT_EQ(RgbAtWorld(f, {0, 0}).r, 0);
  EXPECT_EQ(RgbAtWorld(f, {4.5f, 2}).r, 0);
  EXPECT_EQ(RgbAtWorld(f, {3, 3.5f}).r, 0);
}

TEST_F(SpriteRendererTest, TintMultipliesAndItsAlphaBlendsOverWhatIsBelow) {
  MakeSprite(SolidPicture(kBlue), {0, 0});
  // White times the tint leaves red 255 at alpha 0.5. Over blue that gives red 255 * 0.5 and blue
  // 255 * (1 - 0.5), both about 127.5, so the tolerance of 3 leaves room for rounding.
  auto* top = MakeSprite(SolidPicture(kWhite), {0, 0}, Color(1, 0, 0, 0.5f));
  top->sortingOrder = 1;
  Rgb p = RgbAtWorld(Frame(), {0, 0});
  EXPECT_NEAR(p.r, 128, 3);
  EXPECT_EQ(p.g, 0);
  EXPECT_NEAR(p.b, 127, 3);
}

TEST_F(SpriteRendererTest, SortingLayerThenOrderThenDepthThenCreationDecideWhoIsOnTop) {
  struct Case {
    const char* what;
    int redLayer, redOrder;
    float redZ;
    int greenLayer, greenOrder;
    float greenZ;
    bool redOnTop;
  };
  // Red is made first in every case, so a full tie must go to green. The negative zeros need a
  // numeric comparison of z: one by bits or by sign would break the tie before creation order is
  // reached.
  const Case cases[] = {
      {"higher order wins though made first", 0, 1, 0, 0, 0, 0, true},
      {"lower order loses though made last", 0, 0, 0, 0, 1, 0, false},
      {"sorting layer beats order", 1, -5, 0, 0, 10, 0, true},
      {"nearer z wins at equal order", 0, 0, -1, 0, 0, 0, true},
      {"farther z loses even when made last", 0, 0, 0, 0, 0, 2, true},
      {"all equal: made last wins", 0, 0, 0, 0, 0, 0, false},
      {"of two orders below zero the higher wins", 0, -1, 0, 0, -7, 0, true},
      {"of two z below zero the nearer wins", 0, 0, -1, 0, 0, -3, false},
      {"sorting layer beats depth", 1, 0, 5, 0, 0, -5, true},
      {"z of -0 ties with 0: made last wins", 0, 0, -0.0f, 0, 0, 0, false},
      {"z of 0 ties with -0: made last wins", 0, 0, 0, 0, 0, -0.0f, false},
  };
  for (const Case& c : cases) {
    // Sprites of the previous case would otherwise still lie under the sample point.
    Restart();
    MakeCamera(Color::black);
    auto* red = MakeSprite(SolidPicture(kRed), {0, 0, c.redZ});
    red->sortingLayer = c.redLayer;
    red->sortingOrder = c.redOrder;
    auto* green = MakeSprite(SolidPicture(kGreen), {0.5f, 0, c.greenZ});
    green->sortingLayer = c.greenLayer;
    green->sortingOrder = c.greenOrder;
    // Red spans x -1..1 and green -0.5..1.5, so both cover this point and only the order decides
    // its colour. The two checks together also reject a blend or bare background.
    Rgb p = RgbAtWorld(Frame(), {0.5f, 0});
    EXPECT_EQ(p.r == 255 && p.g == 0, c.redOnTop) << c.what;
    EXPECT_EQ(p.g == 255 && p.r == 0, !c.redOnTop) << c.what;
  }
}

TEST_F(SpriteRendererTest, FlipXMirrorsThePicture) {
  // Left half red, right half green.
  std::vector<uint32_t> px(20 * 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) px[y * 20 + x] = x < 10 ? kRed : kGreen;
  auto picture = Texture::FromPixels(20, 20, px);
  picture->pixelsPerUnit = kPixelsPerUnit;
  auto* s = MakeSprite(picture, {0, 0});
  Bitmap plain = Frame();
  // Ten texels make a unit and the picture is centred, so x -0.5 reads texel column 5, which is
  // red until flipX swaps the halves.
  EXPECT_EQ(RgbAtWorld(plain, {-0.5f, 0}).r, 255);
  EXPECT_EQ(RgbAtWorld(plain, {0.5f, 0}).g, 255);
  s->flipX = true;
  Bitmap flipped = Frame();
  EXPECT_EQ(RgbAtWorld(flipped, {-0.5f, 0}).g, 255);
  EXPECT_EQ(RgbAtWorld(flipped, {0.5f, 0}).r, 255);
}

TEST_F(SpriteRendererTest, TheTextureOffsetScrollsThePictureRoundInsideItsBox) {
  // Four columns across a 2 x 2 box, red, green, blue, white from the left; a quarter of the
  // offset moves every column one place left and the first round to the end.
  const uint32_t columns[4] = {kRed, kGreen, kBlue, kWhite};
  std::vector<uint32_t> px(20 * 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) px[y * 20 + x] = columns[x / 5];
  auto picture = Texture::FromPixels(20, 20, px);
  picture->pixelsPerUnit = kPixelsPerUnit;
  auto* s = MakeSprite(picture, {0, 0});
  // Samples the middle of column i, at x -0.75, -0.25, 0.25 and 0.75, and packs the channels into
  // bits, so white reads 1 + 2 + 4 = 7.
  const auto column = [](const Bitmap& f, int i) {
    const Rgb p = RgbAtWorld(f, {-0.75f + 0.5f * static_cast<float>(i), 0.3f});
    return (p.r > 128 ? 1u : 0u) | (p.g > 128 ? 2u : 0u) | (p.b > 128 ? 4u : 0u);
  };
  constexpr unsigned R = 1, G = 2, B = 4, W = 7;
  struct Case {
    float offset;
    bool flip;
    unsigned expected[4];
  };
  // An offset of 1.25 must look like 0.25, as whole turns drop out, and -0.25 brings the last
  // column to the front. The flipped case fixes the order of the two effects: scrolling gives G B
  // W R and mirroring that gives R W B G, while mirroring first would give B G R W.
  const Case cases[] = {
      {0, false, {R, G, B, W}},     {0.25f, false, {G, B, W, R}}, {1.25f, false, {G, B, W, R}},
      {-0.25f, false, {W, R, G, B}}, {0.25f, true, {R, W, B, G}},
  };
  for (const Case& c : cases) {
    s->textureOffset = {c.offset, 0};
    s->flipX = c.flip;
    const Bitmap f = Frame();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(column(f, i), c.expected[i]) << "offset " << c.offset << " column " << i;
  }
}

TEST_F(SpriteRendererTest, RotationAndScaleOfTheTransformApply) {
  auto* s = MakeSprite(SolidPicture(kRed), {0, 0});
  s->transform().SetLocalScale({3, 0.5f, 1});  // 6 wide, 1 high
  Bitmap wide = Frame();
  EXPECT_EQ(RgbAtWorld(wide, {2.5f, 0}).r, 255);
  EXPECT_EQ(RgbAtWorld(wide, {0, 0.8f}).r, 0);
  // The scale acts before the rotation, so the long side turns with the picture and the two sample
  // points swap roles.
  s->transform().SetEulerAngles({0, 0, 90});  // now 1 wide, 6 high
  Bitmap tall = Frame();
  EXPECT_EQ(RgbAtWorld(tall, {0, 2.5f}).r, 255);
  EXPECT_EQ(RgbAtWorld(tall, {2.5f, 0}).r, 0);
}

TEST_F(SpriteRendererTest, HiddenObjectsAndDisabledRenderersDrawNothing) {
  auto* a = MakeSprite(SolidPicture(kRed), {-3, 0});
  auto* b = MakeSprite(SolidPicture(kRed), {3, 0});
  // The two ways of hiding are tried side by side: one switches off the whole object, the other
  // only its renderer. Switching the object back on must bring its picture back.
  a->gameObject().SetActive(false);
  b->SetEnabled(false);
  Bitmap f = Frame();
  EXPECT_EQ(RgbAtWorld(f, {-3, 0}).r, 0);
  EXPECT_EQ(RgbAtWorld(f, {3, 0}).r, 0);
  a->gameObject().SetActive(true);
  EXPECT_EQ(RgbAtWorld(Frame(), {-3, 0}).r, 255);
}

TEST_F(SpriteRendererTest, AMissingPictureLogsOneErrorAndDrawsNothing) {
  LogCapture log;
  auto* s = MakeSprite(nullptr, {0, 0});
  // Asking twice for the same missing path must still leave a single error in the log.
  s->SetSprite("美术资源/测试/没有这张图");
  s->SetSprite("美术资源/测试/没有这张图");
  EXPECT_EQ(s->sprite, nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("美术资源/测试/没有这张图", LogLevel::Error));
  Rgb p = RgbAtWorld(Frame(), {0, 0});
  EXPECT_EQ(p.r + p.g + p.b, 0);
}

}  // namespace
}  // namespace wl::test
