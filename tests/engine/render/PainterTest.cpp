#include "engine/sdl/Painter.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/LineRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/TextMesh.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/support/EngineTest.h"

namespace wl::test {
namespace {

using PainterTest = wl::test::EngineTest;

// The window paints with SDL's renderer, screenshots with the rasterizer: one scene must look
// the same through both (edges may differ by a pixel where coverage rules meet).
TEST_F(PainterTest, WindowPainterAndOffscreenRasterizerAgree) {
  constexpr int w = 320, h = 180;
  Screen::SetSize(w, h);
  MakeCamera(Color::FromHex("#203040"));
  std::vector<uint32_t> px(16 * 16);
  for (int i = 0; i < 256; ++i) px[i] = i % 16 < 8 ? kRed : kGreen;
  auto halves = Texture::FromPixels(16, 16, px);
  halves->pixelsPerUnit = 8;
  MakeSprite(halves, {-6, 2});
  MakeSprite(halves, {-2, 2})->flipX = true;
  MakeSprite(halves, {2, 2}, Color(1, 1, 1, 0.5f));
  auto* turned = MakeSprite(halves, {6, 2});
  turned->transform().SetEulerAngles({0, 0, 30});
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositions(std::vector<Vec3>{{-8, -3}, {0, -1}, {8, -3}});
  line->SetWidth(0.5f);
  line->endColor = Color::white.WithAlpha(0.2f);
  auto* label = GameObject::Create("Label")->AddComponent<TextMesh>();
  label->transform().SetPosition({0, -3.5f});
  label->SetText("<color=yellow>武林</color>123");
  label->characterSize = 1.2f;
  Camera* mini = MakeCamera(Color::black, {0, 0, -10}, 10);
  mini->gameObject().SetTag("Untagged");
  mini->viewport = {0.7f, 0.7f, 0.3f, 0.3f};
  mini->depth = 1;

  DrawList list;
  list.Begin(w, h);
  RenderQueue::BuildFrame(list);
  Bitmap window = Painter::PaintInMemory(list);
  OffscreenTarget offscreen(w, h);
  offscreen.DrawFrame();
  const Bitmap& shot = offscreen.pixels();
  ASSERT_EQ(window.pixels.size(), shot.pixels.size());
  // A pixel counts as different when nothing within one pixel of it in the other picture is close.
  const auto close = [](uint32_t a, uint32_t b) {
    for (int s = 0; s < 24; s += 8)
      if (std::abs(static_cast<int>(a >> s & 0xFF) - static_cast<int>(b >> s & 0xFF)) > 40) return false;
    return true;
  };
  int differing = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool matched = false;
      for (int dy = -1; dy <= 1 && !matched; ++dy)
        for (int dx = -1; dx <= 1 && !matched; ++dx)
          if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h)
            matched = close(shot.At(x, y), window.At(x + dx, y + dy));
      differing += !matched;
    }
  EXPECT_LT(differing, w * h / 500) << differing << " pixels differ";
  // And the picture is not trivially empty: both show the flipped sprite green on its left.
  EXPECT_EQ(RgbAt(shot, 115, 126).g, 255);
  EXPECT_EQ(RgbAt(window, 115, 126).g, 255);
}

}  // namespace
}  // namespace wl::test
