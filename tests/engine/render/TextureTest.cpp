/*
 * Follows pictures from their source to the screen: loaded from a PNG, provided from memory under
 * a path, or replaced while a renderer is running. The loading tests need no camera or frame, and
 * the others draw one and sample a pixel.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/render/OffscreenTarget.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/support/EngineTest.h"

namespace wl::test {
namespace {

using TextureTest = wl::test::EngineTest;

TEST_F(TextureTest, LoadsPngByResourcePathWithoutADisplay) {
  ScratchAssetFolder assets;
  std::filesystem::create_directories(assets.File("美术资源"));
  Bitmap picture{3, 2, {kRed, kGreen, kBlue, kWhite, 0x80FFFFFFu, 0u}};
  ASSERT_TRUE(picture.SavePng(assets.File("美术资源/小图.png")));
  auto t = Resources::Load<Texture>("美术资源/小图");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 3);
  EXPECT_EQ(t->height(), 2);
  EXPECT_EQ(t->PixelAt(0, 0), kRed);
  EXPECT_EQ(t->PixelAt(2, 0), kBlue);
  // Pixels run row by row, so (1, 1) is index 1 * 3 + 1 = 4, the half transparent white. Alpha
  // sits in the top byte.
  EXPECT_EQ(t->PixelAt(1, 1) >> 24, 0x80u);  // alpha survives
  EXPECT_EQ(t->pixelsPerUnit, 200);
  EXPECT_NEAR(t->worldSize().x, 3.0f / 200, 1e-6f);
  EXPECT_EQ(Resources::Load<Texture>("美术资源/小图"), t);  // shared
}

TEST_F(TextureTest, BrokenFilesLogAnErrorAndGiveNone) {
  ScratchAssetFolder assets;
  // The name ends as a picture's should, so the failure has to come from decoding the contents.
  assets.Write("美术资源/坏图.png", "not a png");
  LogCapture log;
  EXPECT_EQ(Resources::Load<Texture>("美术资源/坏图"), nullptr);
  EXPECT_TRUE(log.Contains("美术资源/坏图", LogLevel::Error));
}

TEST_F(TextureTest, ProvidedTexturesDrawLikeLoadedOnes) {
  MakeCamera(Color::black);
  Resources::Provide("测试/红块", SolidPicture(kRed));
  auto* s = MakeSprite(nullptr, {0, 0});
  s->SetSprite("测试/红块");
  EXPECT_EQ(RgbAtWorld(Frame(), {0, 0}).r, 255);
}

TEST_F(TextureTest, ALongLivedRendererFollowsReplacedAndChangedPictures) {
  MakeCamera(Color::black);
  // One target draws all three frames, so whatever it keeps of a texture between frames is put to
  // the test.
  OffscreenTarget target(kW, kH);
  auto* s = MakeSprite(SolidPicture(kRed), {0, 0});
  target.DrawFrame();
  EXPECT_EQ(RgbAtWorld(target.pixels(), {0, 0}).r, 255);
  // Recognising a texture by its address alone could therefore go on showing red.
  s->sprite = SolidPicture(kGreen);  // the red one is freed; the new one may reuse its memory
  target.DrawFrame();
  EXPECT_EQ(RgbAtWorld(target.pixels(), {0, 0}).g, 255);
  // Pixels changed in place (as glyph atlases grow) are sent again.
  ASSERT_TRUE(s->sprite->SetPixels(std::vector<uint32_t>(20 * 20, kBlue)));
  target.DrawFrame();
  EXPECT_EQ(RgbAtWorld(target.pixels(), {0, 0}).b, 255);
}

}  // namespace
}  // namespace wl::test
