#include "engine/sdl/OffscreenBackend.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderTestScene.h"
#include "tests/support/EngineTest.h"

namespace wl::test {
namespace {

// Moves its sprite one unit right per frame, so the captured frame is identifiable.
class Walker : public Component {
 public:
  void Update() override { transform().Translate({1, 0}); }
};
using OffscreenBackendTest = wl::test::EngineTest;

TEST_F(OffscreenBackendTest, DrawsOnlyTheFrameAskedForAtItsSize) {
  auto backend = std::make_unique<OffscreenBackend>(kW, kH);
  OffscreenBackend* offscreen = backend.get();
  Engine::Get().SetBackend(std::move(backend));
  Screen::SetSize(kW, kH);
  MakeCamera(Color::black);
  auto* s = MakeSprite(SolidPicture(kRed, 1), {-8, 0});
  s->gameObject().AddComponent<Walker>();
  Step(3);
  EXPECT_FALSE(offscreen->image().has_value());
  offscreen->CaptureNextFrame();
  Step();  // fourth Update: the sprite stands at x = -4
  ASSERT_TRUE(offscreen->image().has_value());
  const Bitmap& f = *offscreen->image();
  EXPECT_EQ(f.width, kW);
  EXPECT_EQ(f.height, kH);
  EXPECT_EQ(RgbAtWorld(f, {-4, 0}).r, 255);
  EXPECT_EQ(RgbAtWorld(f, {-5, 0}).r, 0);
  Engine::Get().SetBackend(std::make_unique<HeadlessBackend>());
}

}  // namespace
}  // namespace wl::test
