/*
 * Checks which of two ways a window draws its frame, and that the result is right on either. The
 * raster path must match an OffscreenTarget byte for byte, while the geometry path is compared
 * only with its own earlier output or with another geometry target. Tests build a WindowTarget
 * through Target, draw, and read the pixels back. The path comes from the argument, then from
 * WULIN_WINDOW_DRAW, then from the names of the renderer, so tests that rely on the variable set
 * it through PathVariable.
 */
#include "engine/sdl/FrameDrawer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/sdl/SdlMemoryLimit.h"
#include "engine/sdl/WindowTarget.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/support/EngineTest.h"

namespace wl::test {
namespace {

using FrameDrawerTest = EngineTest;

// Choose works on names alone, so this test needs neither a window nor the engine fixture.
TEST(FrameDrawerChoice, CpuRenderersGetTheRasterizerAndForcingWins) {
  struct Case {
    const char* renderer;
    const char* gl;
    DrawPath forced;
    DrawPath expected;
  };
  // With Auto, a software rasterizer is known by the renderer's own name or by words in the GL
  // string. A forced path wins even where the names speak against it, as in the last three rows.
  const Case cases[] = {
      {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", DrawPath::Auto, DrawPath::Raster},
      {"opengles2", "softpipe", DrawPath::Auto, DrawPath::Raster},
      {"opengl", "Software Rasterizer (SWRAST)", DrawPath::Auto, DrawPath::Raster},
      {"software", "", DrawPath::Auto, DrawPath::Raster},
      {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", DrawPath::Auto, DrawPath::Geometry},
      {"opengles2", "ANGLE (NVIDIA GeForce GTX 1060)", DrawPath::Auto, DrawPath::Geometry},
      {"direct3d11", "", DrawPath::Auto, DrawPath::Geometry},
      {"metal", "", DrawPath::Auto, DrawPath::Geometry},
      {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", DrawPath::Geometry, DrawPath::Geometry},
      {"software", "", DrawPath::Geometry, DrawPath::Geometry},
      {"opengl", "AMD Radeon RX 6600 (radeonsi)", DrawPath::Raster, DrawPath::Raster},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FrameDrawer::Choose(c.renderer, c.gl, c.forced), c.expected) << c.renderer << " / " << c.gl;
}

// WULIN_WINDOW_DRAW set for the life of the object, as it was afterwards.
class PathVariable {
 public:
  // A null value removes the variable. The old value is copied before the change, since the
  // pointer from getenv may not survive it.
  explicit PathVariable(const char* value) {
    if (const char* old = std::getenv(kName)) old_ = old;
    if (value) setenv(kName, value, 1);
    else unsetenv(kName);
  }
  ~PathVariable() {
    if (old_) setenv(kName, old_->c_str(), 1);
    else unsetenv(kName);
  }

 private:
  static constexpr const char* kName = "WULIN_WINDOW_DRAW";
  // Empty when the variable was not set, which the destructor needs to tell from a variable set to
  // an empty text.
  std::optional<std::string> old_;
};

// Reports a failure with EXPECT, as ASSERT cannot be used in a function that returns a value. The
// caller may then get null and has to check before going on.
std::unique_ptr<WindowTarget> Target(const char* driver, DrawPath path, int w = kW, int h = kH) {
  std::string error;
  auto target = WindowTarget::Create(w, h, driver, error, path);
  EXPECT_TRUE(target) << driver << ": " << error;
  return target;
}

TEST_F(FrameDrawerTest, TheVariableForcesEitherPathAndAnArgumentOverridesIt) {
  {
    // The braces end each setting before the next begins. The software renderer would choose
    // Raster by itself, so Geometry here can only come from the variable.
    const PathVariable geometry("geometry");
    EXPECT_EQ(Target("software", DrawPath::Auto)->drawPath(), DrawPath::Geometry);
    EXPECT_EQ(Target("software", DrawPath::Raster)->drawPath(), DrawPath::Raster);
  }
  {
    const PathVariable raster("raster");
    EXPECT_EQ(Target("", DrawPath::Auto)->drawPath(), DrawPath::Raster);
    EXPECT_EQ(Target("", DrawPath::Geometry)->drawPath(), DrawPath::Geometry);
  }
  // An unknown word counts as no choice: the software renderer gets its usual path, and a warning
  // names the variable.
  const PathVariable typo("rastr");
  LogCapture log;
  EXPECT_EQ(Target("software", DrawPath::Auto)->drawPath(), DrawPath::Raster);
  EXPECT_TRUE(log.Contains("WULIN_WINDOW_DRAW", LogLevel::Warning));
}

// The renderer a window gets here is GL on Mesa's llvmpipe: its name must be read, or the
// window would hand a CPU renderer its triangles.
TEST_F(FrameDrawerTest, AWindowOnThisMachinesRendererPicksItsPathByTheGlRenderer) {
  // Clears any setting of the surrounding shell, which would otherwise decide in place of the
  // renderer's name.
  const PathVariable unset(nullptr);
  auto target = Target("", DrawPath::Auto);
  ASSERT_TRUE(target);
  // A prefix test, so "opengles2" passes as well. Other renderers may have no GL name to read.
  if (target->rendererName().rfind("opengl", 0) != 0) GTEST_SKIP() << "renderer " << target->rendererName();
  ASSERT_FALSE(target->glRenderer().empty());
  const bool cpu = target->glRenderer().find("llvmpipe") != std::string::npos ||
                   target->glRenderer().find("softpipe") != std::string::npos;
  EXPECT_EQ(target->drawPath(), cpu ? DrawPath::Raster : DrawPath::Geometry) << target->glRenderer();
  EXPECT_EQ(Target("software", DrawPath::Auto)->drawPath(), DrawPath::Raster);
}

// Every texel distinct and some see-through, so a flipped, shifted, scaled or blended copy
// of the frame shows.
void MakeScene() {
  MakeCamera(Color::FromHex("#203040"));
  std::vector<uint32_t> px(24 * 16);
  for (int i = 0; i < 24 * 16; ++i) {
    const uint32_t x = i % 24, y = i / 24;
    // The largest values are 23 * 10 = 230, 15 * 15 = 225 and (23 + 15) * 5 = 190, so no channel
    // spills into the next. Rows 0 to 3 get alpha 0x60 and the rest are opaque.
    px[i] = (x * 10) | (y * 15) << 8 | ((x + y) * 5) << 16 | (y < 4 ? 0x60u : 0xFFu) << 24;
  }
  auto picture = Texture::FromPixels(24, 16, px);
  picture->pixelsPerUnit = 4;
  MakeSprite(picture, {-5, 1});
  MakeSprite(picture, {0, -1}, Color(1, 0.5f, 0.8f, 0.6f))->flipX = true;
  MakeSprite(picture, {5, 2})->transform().SetEulerAngles({0, 0, 25});
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositions(std::vector<Vec3>{{-9, -4}, {0, 3}, {9, -4}});
  line->SetWidth(0.4f);
  line->endColor = Color::white.WithAlpha(0.3f);
}

Bitmap OffscreenFrame(int w, int h) {
  OffscreenTarget offscreen(w, h);
  offscreen.DrawFrame();
  return offscreen.pixels();
}

// Gathers all differences into one failure with their count and the place of the first. At width
// 150, index 310 is reported as x 10, y 2.
void ExpectSamePixels(const Bitmap& window, const Bitmap& expected, const std::string& what) {
  // The loop indexes both bitmaps by the expected size, so a mismatch has to stop here. ASSERT
  // leaves only this function and the calling test goes on.
  ASSERT_EQ(window.width, expected.width) << what;
  ASSERT_EQ(window.height, expected.height) << what;
  int differing = 0, first = -1;
  for (size_t i = 0; i < expected.pixels.size(); ++i)
    if (window.pixels[i] != expected.pixels[i]) {
      if (first < 0) first = static_cast<int>(i);
      ++differing;
    }
  EXPECT_EQ(differing, 0) << what << ": first at x " << first % expected.width << " y " << first / expected.width;
}

TEST_F(FrameDrawerTest, TheRasterPathShowsTheOffscreenFrameToTheByte) {
  MakeScene();
  const Bitmap expected = OffscreenFrame(kW, kH);
  for (const char* driver : {"", "software"}) {
    auto target = Target(driver, DrawPath::Raster);
    ASSERT_TRUE(target);
    target->DrawFrame();
    ExpectSamePixels(target->ReadPixels(), expected, target->rendererName());
    // The finished frame goes to the window as one picture, however many shapes the scene holds.
    EXPECT_EQ(target->drawCalls(), 1);
  }
}

TEST_F(FrameDrawerTest, TheFrameFollowsTheOutputSize) {
  MakeScene();
  auto target = Target("", DrawPath::Raster);
  ASSERT_TRUE(target);
  target->DrawFrame();
  // The target has already drawn at its first size, then goes narrower and taller, larger than at
  // first, and back. The expected frame is drawn anew for each size.
  for (auto [w, h] : {std::pair{150, 260}, {kW + 37, kH + 11}, {kW, kH}}) {
    ASSERT_TRUE(target->Resize(w, h));
    target->DrawFrame();
    ExpectSamePixels(target->ReadPixels(), OffscreenFrame(w, h), std::to_string(w) + "x" + std::to_string(h));
  }
}

TEST_F(FrameDrawerTest, AfterADeviceResetFramesLookAsBefore) {
  MakeScene();
  for (DrawPath path : {DrawPath::Raster, DrawPath::Geometry}) {
    auto target = Target("", path);
    ASSERT_TRUE(target);
    target->DrawFrame();
    // Each path is held against its own frame from before the reset, so the test does not need the
    // two paths to agree.
    const Bitmap before = target->ReadPixels();
    target->DeviceReset();
    target->DrawFrame();
    ExpectSamePixels(target->ReadPixels(), before, path == DrawPath::Raster ? "raster" : "geometry");
  }
}

TEST_F(FrameDrawerTest, WithoutAFrameTextureThePainterDrawsAfterOneWarning) {
  // Shapes without pictures: the painter needs no texture of its own either.
  MakeCamera(Color::FromHex("#203040"));
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositions(std::vector<Vec3>{{-9, -4}, {0, 3}, {9, -4}});
  line->SetWidth(0.6f);
  line->endColor = Color::red.WithAlpha(0.5f);
  // A target that was on the geometry path from the start gives the picture the fallback has to
  // reach.
  auto painted = Target("software", DrawPath::Geometry);
  ASSERT_TRUE(painted);
  painted->DrawFrame();
  const Bitmap expected = painted->ReadPixels();

  auto target = Target("software", DrawPath::Raster);
  ASSERT_TRUE(target);
  // Starts after both targets exist, so only messages from drawing are counted.
  LogCapture log;
  {
    // The limit equals one frame at four bytes a pixel and lasts for this block only. Three frames
    // under it must give one warning in all, so the switch is made once and not tried again per
    // frame.
    const SdlMemoryLimit noFrameTexture(size_t{kW} * kH * 4);
    for (int frame = 0; frame < 3; ++frame) target->DrawFrame();
  }
  EXPECT_EQ(target->drawPath(), DrawPath::Geometry);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // (SDL's software renderer itself wants buffers that big to fill a shape.)
  target->DrawFrame();
  // With memory available again the target still stays on the geometry path.
  EXPECT_EQ(target->drawPath(), DrawPath::Geometry);
  ExpectSamePixels(target->ReadPixels(), expected, "after the fallback");
}

}  // namespace
}  // namespace wl::test
