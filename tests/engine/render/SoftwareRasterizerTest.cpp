#include "engine/render/SoftwareRasterizer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/TexelSpans.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/EngineTest.h"

namespace wl::test {
namespace {

using SoftwareRasterizerTest = wl::test::EngineTest;

constexpr int kTargetW = 200, kTargetH = 150;
constexpr int kPicW = 29, kPicH = 21;
constexpr uint32_t kBackground = 0x80070503u;  // half-opaque, a colour no texel has

// Every texel tells where it is by its colour (red x, green y), so a fully opaque copy of the
// picture drawn in the same place shows which texel each pixel samples. The alpha makes a
// figure of its own: an opaque core with a hole, a soft rim, clear round it, lone texels at
// the ends of rows and rows with next to nothing.
uint32_t Place(int x, int y) { return static_cast<uint32_t>(x * 8) | static_cast<uint32_t>(y * 12) << 8 | 0x40u << 16; }

std::vector<uint32_t> Figure() {
  std::vector<uint32_t> px(kPicW * kPicH);
  for (int y = 0; y < kPicH; ++y)
    for (int x = 0; x < kPicW; ++x) {
      const float dx = (x + 0.5f - 14.5f) / 11, dy = (y + 0.5f - 10.5f) / 8, d = dx * dx + dy * dy;
      const uint32_t a = d < 0.5f ? 255 : d < 1 ? 30 + static_cast<uint32_t>((1 - d) * 400) : 0;
      px[y * kPicW + x] = Place(x, y) | a << 24;
    }
  const auto alpha = [&](int x, int y, uint32_t a) { px[y * kPicW + x] = Place(x, y) | a << 24; };
  alpha(14, 10, 0);    // a hole in the opaque core
  alpha(20, 10, 0);    // another, off centre
  alpha(28, 3, 90);    // lone texels at the right and left ends of their rows
  alpha(0, 17, 255);
  alpha(5, 0, 255);    // the top row holds one texel
  for (int x = 0; x < kPicW; ++x) alpha(x, kPicH - 1, 0);  // the bottom row none
  alpha(kPicW - 1, kPicH - 1, 40);                         // but for its last one
  return px;
}

// The documented blending, written out plainly: tint multiplied in with rounding, then
// straight-alpha over with the source weight a + a / 128 out of 256.
uint32_t Mul8(uint32_t a, uint32_t b) {
  const uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}
uint32_t Over(uint32_t dst, uint32_t texel, uint32_t tint) {
  uint32_t src = 0;
  for (int s = 0; s < 32; s += 8) src |= Mul8(texel >> s & 0xFF, tint >> s & 0xFF) << s;
  const uint32_t a = src >> 24, w = a + (a >> 7);
  if (a == 0) return dst;
  src |= 0xFF000000u;
  uint32_t out = 0;
  for (int s = 0; s < 32; s += 8) out |= ((dst >> s & 0xFF) * (256 - w) + (src >> s & 0xFF) * w) >> 8 << s;
  return out;
}

// A quad of the picture (or a fill of its tint) on the target.
struct Sprite {
  Rect at;  // pixels from the bottom left
  bool flipX = false, flipY = false;
  Color tint = Color::white;
  bool smooth = false;
  bool clipped = false;
  Rect clip{};
  bool fill = false;
};

// Sprites marked smooth take `smooth`, the others `picture`.
std::vector<uint32_t> Draw(const Texture& picture, const Texture& smooth, const std::vector<Sprite>& sprites) {
  DrawList list;
  list.Begin(kTargetW, kTargetH);
  for (const Sprite& c : sprites) {
    if (c.clipped) list.PushClip(c.clip);
    Rect uv{0, 0, 1, 1};
    if (c.flipX) uv = {1, uv.y, -1, uv.h};
    if (c.flipY) uv = {uv.x, 1, uv.w, -1};
    const Rect& r = c.at;
    if (c.fill) list.FillRect(r, c.tint);
    else list.Quad(c.smooth ? &smooth : &picture, uv, {Vec2{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}}, c.tint);
    if (c.clipped) list.PopClip();
  }
  std::vector<uint32_t> px(kTargetW * kTargetH);
  SoftwareRasterizer::Draw(list, kBackground, px.data(), kTargetW, kTargetH, kTargetW);
  return px;
}

// Pixels of `picture` (showing `figure`, smooth or not as the sprites say) drawn as `sprites`
// that differ from sampling and blending each pixel's texels one by one, sprite after sprite;
// `shown` counts the pixels that should change.
int WrongPixels(const std::vector<uint32_t>& figure, const std::vector<Sprite>& sprites, const char* name,
                int& shown) {
  auto picture = Texture::FromPixels(kPicW, kPicH, figure), smooth = Texture::FromPixels(kPicW, kPicH, figure);
  smooth->smoothScaling = true;
  std::vector<uint32_t> opaque = figure;
  for (uint32_t& p : opaque) p |= 0xFF000000u;
  auto lookup = Texture::FromPixels(kPicW, kPicH, opaque), smoothLookup = Texture::FromPixels(kPicW, kPicH, opaque);
  smoothLookup->smoothScaling = true;
  std::vector<uint32_t> expected(kTargetW * kTargetH, kBackground);
  for (Sprite s : sprites) {
    const uint32_t tint = s.tint.ToRGBA8();
    s.tint = Color::white;
    const std::vector<uint32_t> sampled = Draw(*lookup, *smoothLookup, {s});
    for (int i = 0; i < kTargetW * kTargetH; ++i) {
      if (sampled[i] == kBackground) continue;
      const int tx = static_cast<int>(sampled[i] & 0xFF) / 8, ty = static_cast<int>(sampled[i] >> 8 & 0xFF) / 12;
      if (!s.fill && (tx >= kPicW || ty >= kPicH)) {
        ADD_FAILURE() << name << ": no texel reads " << std::hex << sampled[i];
        return -1;
      }
      expected[i] = Over(expected[i], s.fill ? 0xFFFFFFFFu : figure[ty * kPicW + tx], tint);
    }
  }
  const std::vector<uint32_t> drawn = Draw(*picture, *smooth, sprites);
  int wrong = 0;
  shown = 0;
  for (int i = 0; i < kTargetW * kTargetH; ++i) {
    shown += expected[i] != kBackground;
    if (drawn[i] != expected[i] && ++wrong <= 3)
      ADD_FAILURE() << name << ": pixel " << i % kTargetW << ", " << i / kTargetW << " (from the top) is " << std::hex
                    << drawn[i] << ", not " << expected[i];
  }
  return wrong;
}

// Clear texels are left out of rows and opaque runs copied: every pixel must still come out as
// sampling and blending its texel one by one gives, in every way a picture is drawn.
TEST_F(SoftwareRasterizerTest, LeavingOutClearTexelsChangesNoPixel) {
  const struct {
    const char* name;
    Sprite sprite;
  } cases[] = {
      {"as large as it is", {{20.3f, 30.6f, kPicW, kPicH}}},
      {"a little smaller", {{61.7f, 12.2f, kPicW * 0.93f, kPicH * 0.97f}}},
      {"half size", {{100.4f, 80.1f, kPicW * 0.54f, kPicH * 0.54f}}},
      {"a third", {{10.1f, 100.9f, kPicW * 0.34f, kPicH * 0.34f}}},
      {"scaled up unevenly", {{40.6f, 20.3f, kPicW * 2.3f, kPicH * 1.7f}}},
      {"flipped across", {{70.2f, 60.5f, kPicW * 1.1f, kPicH * 0.8f}, true}},
      {"flipped upside down", {{30.8f, 70.4f, kPicW * 0.6f, kPicH * 1.3f}, false, true}},
      {"flipped both ways", {{120.5f, 15.5f, kPicW * 0.54f, kPicH * 0.54f}, true, true}},
      {"tinted", {{80.3f, 40.7f, kPicW * 0.7f, kPicH * 0.7f}, false, false, Color(1, 0.5f, 0.25f, 1)}},
      {"see-through", {{90.9f, 90.1f, kPicW * 1.4f, kPicH * 1.4f}, true, false, Color(1, 1, 1, 0.8f)}},
      {"smooth at its own size", {{50.5f, 50.5f, kPicW, kPicH}, false, true, Color::white, true}},
      {"clipped", {{55.2f, 35.3f, kPicW * 1.9f, kPicH * 1.9f}, false, false, Color::white, false, true, {70, 40, 23, 17}}},
      {"over the target's corner", {{-9.4f, kTargetH - 11.2f, kPicW * 1.2f, kPicH * 1.2f}, true}},
  };
  for (const auto& c : cases) {
    int shown = 0;
    EXPECT_EQ(WrongPixels(Figure(), {c.sprite}, c.name, shown), 0) << c.name;
    EXPECT_GT(shown, 20) << c.name;  // the case draws something
  }
}

// What later opaque pixels overwrite is left out: a crowd of sprites over each other in every
// way they are drawn, opaque and see-through fills among them, must come out as drawing every
// sprite in turn does.
TEST_F(SoftwareRasterizerTest, LeavingOutWhatLaterSpritesHideChangesNoPixel) {
  Rng rng(3);
  std::vector<Sprite> crowd;
  for (int i = 0; i < 60; ++i) {
    // Smooth pictures take nearest texels at their own size, the only size the reference knows.
    const bool smooth = i % 11 == 4;
    const float scale = smooth ? 1 : rng.Range(0.4f, 2.5f), stretch = smooth ? 1 : rng.Range(0.8f, 1.2f);
    Sprite s{{rng.Range(-20.0f, 190.0f), rng.Range(-15.0f, 140.0f), kPicW * scale, kPicH * scale * stretch}};
    s.flipX = i % 3 == 0;
    s.flipY = i % 7 == 0;
    if (i % 5 == 1) s.tint = Color(1, 0.6f, 0.3f, 1);
    if (i % 6 == 2) s.tint = Color(0.5f, 1, 1, 0.7f);
    s.smooth = smooth;
    if (i % 9 == 5) {
      s.clipped = true;
      s.clip = {s.at.x + 3, s.at.y - 2, s.at.w * 0.6f, s.at.h * 0.7f};
    }
    if (i % 8 == 3) {
      s.fill = true;
      s.tint = i % 16 == 3 ? Color(0.2f, 0.9f, 0.4f, 1) : Color(0.9f, 0.2f, 0.4f, 0.5f);
    }
    crowd.push_back(s);
  }
  int shown = 0;
  EXPECT_EQ(WrongPixels(Figure(), crowd, "crowd", shown), 0);
  EXPECT_GT(shown, kTargetW * kTargetH / 2);
}

// What is left out follows a picture's pixels when they change, and is forgotten with it.
TEST_F(SoftwareRasterizerTest, ChangedPicturesDrawTheirNewPixels) {
  const std::vector<Sprite> sprite{{{10.5f, 10.5f, kPicW * 0.8f, kPicH * 0.8f}}};
  const int cached = TexelSpans::CachedCount();
  auto picture = Texture::FromPixels(kPicW, kPicH, std::vector<uint32_t>(kPicW * kPicH, 0));
  EXPECT_EQ(Draw(*picture, *picture, sprite), std::vector<uint32_t>(kTargetW * kTargetH, kBackground));
  ASSERT_TRUE(picture->SetPixels(Figure()));
  const std::vector<uint32_t> drawn = Draw(*picture, *picture, sprite);
  auto fresh = Texture::FromPixels(kPicW, kPicH, Figure());
  EXPECT_EQ(drawn, Draw(*fresh, *fresh, sprite));
  EXPECT_NE(drawn, std::vector<uint32_t>(kTargetW * kTargetH, kBackground));
  EXPECT_EQ(TexelSpans::CachedCount(), cached + 2);
  picture.reset();
  fresh.reset();
  EXPECT_EQ(TexelSpans::CachedCount(), cached);
}

// Drawn every frame in the window: after the first frames nothing is allocated.
TEST_F(SoftwareRasterizerTest, ASteadyFrameAllocatesNothing) {
  Screen::SetSize(kW, kH);
  MakeCamera(Color::FromHex("#203040"));
  auto figure = Texture::FromPixels(kPicW, kPicH, Figure());
  for (int i = 0; i < 40; ++i) {
    SpriteRenderer* s = MakeSprite(i % 2 ? figure : SolidPicture(kRed, 1.5f), {i * 0.45f - 9, (i % 9) - 4.0f});
    s->flipX = i % 3 == 0;
    if (i % 4 == 1) s->transform().SetEulerAngles({0, 0, 30});
    if (i % 5 == 2) s->transform().SetLocalScale({0.6f, 1.7f, 1});
  }
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositions(std::vector<Vec3>{{-8, -3}, {0, -1}, {8, -3}});
  line->SetWidth(0.5f);
  auto* label = GameObject::Create("Label")->AddComponent<TextMesh>();
  label->SetText("<color=yellow>武林</color>123");
  label->characterSize = 0.7f;
  OffscreenTarget target(kW, kH);
  for (int frame = 0; frame < 3; ++frame) target.DrawFrame();
  for (int frame = 0; frame < 3; ++frame) {
    AllocationCounter counter;
    target.DrawFrame();
    EXPECT_EQ(counter.allocations(), 0u) << "frame " << frame;
  }
  EXPECT_EQ(RgbAt(target.pixels(), 0, 0).b, 0x40);  // drawn: the camera's background
}

}  // namespace
}  // namespace wl::test
