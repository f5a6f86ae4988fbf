#include "engine/sdl/Painter.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Random.h"
#include "engine/sdl/WindowTarget.h"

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

// Pictures with a pattern (a wrong texel shows) in a few sizes, most with clear margins of
// different widths round them (as figures stand in their pictures) and one all clear, drawn
// over each other in every way a sprite can be: flipped, turned, scaled up and down, tinted,
// scrolled, outlined.
void MakeCrowd(int count) {
  std::vector<std::shared_ptr<Texture>> pictures;
  for (int k = 0; k < 7; ++k) {
    const int size = 6 + 5 * k;
    const int left = k % 3, right = (k + 1) % 4, top = k / 2, bottom = (k * 2) % 5;
    std::vector<uint32_t> px(static_cast<size_t>(size) * size);
    for (int i = 0; i < size * size; ++i) {
      const int x = i % size, y = i / size;
      const bool clear = k == 6 || x < left || x >= size - right || y < top || y >= size - bottom;
      px[i] = (clear ? 0 : 0xFF000000u) | (x * 40 + k * 30) % 256 | (y * 50 % 256) << 8 | (k * 40) << 16;
    }
    px[static_cast<size_t>(top) * size + left] = 0x80FFFFFFu;  // a half-transparent corner
    pictures.push_back(Texture::FromPixels(size, size, px));
    pictures.back()->pixelsPerUnit = 4.0f + static_cast<float>(k);
  }
  Rng rng(5);
  for (int i = 0; i < count; ++i) {
    SpriteRenderer* s = MakeSprite(pictures[i % pictures.size()], {rng.Range(-9.0f, 9.0f), rng.Range(-4.5f, 4.5f)});
    s->sortingOrder = rng.Range(-3, 3);
    s->flipX = i % 3 == 0;
    s->flipY = i % 5 == 0;
    if (i % 4 == 1) s->transform().SetEulerAngles({0, 0, rng.Range(0.0f, 90.0f)});
    if (i % 4 == 2) s->transform().SetLocalScale({rng.Range(0.3f, 2.5f), rng.Range(0.3f, 2.5f), 1});
    if (i % 6 == 3) s->color = Color(1, 0.6f, 0.3f, 0.7f);
    if (i % 9 == 4) s->textureOffset = {0.3f, 0.6f};
    if (i % 11 == 5) s->outlinePixels = 2;
    if (i % 13 == 6) s->overlay = Color::white.WithAlpha(0.5f);
  }
}

// Packing pictures together must not move a texel: the atlas and a texture per picture agree
// to the byte on SDL's software renderer, overlaps drawn in the same order.
TEST_F(PainterTest, AtlasPagesDrawExactlyWhatPicturesOfTheirOwnDraw) {
  constexpr int w = 320, h = 180;
  Screen::SetSize(w, h);
  MakeCamera(Color::FromHex("#203040"));
  MakeCrowd(200);
  auto* label = GameObject::Create("Label")->AddComponent<TextMesh>();
  label->SetText("<color=yellow>武林</color>123");
  label->characterSize = 1.2f;
  label->outlineColor = Color::black;
  DrawList list;
  list.Begin(w, h);
  RenderQueue::BuildFrame(list);
  const Bitmap packed = Painter::PaintInMemory(list, true);
  const Bitmap own = Painter::PaintInMemory(list, false);
  ASSERT_EQ(packed.pixels.size(), own.pixels.size());
  int differing = 0;
  for (size_t i = 0; i < own.pixels.size(); ++i) differing += packed.pixels[i] != own.pixels[i];
  EXPECT_EQ(differing, 0);
}

// The point of the atlas: sprites of many pictures in any order go out in a handful of calls,
// through the renderer a window gets and through SDL's software one.
TEST_F(PainterTest, SpritesOfManyPicturesTakeOneCallPerPage) {
  constexpr int w = 320, h = 180;
  MakeCamera(Color::FromHex("#203040"));
  MakeCrowd(300);
  for (const char* driver : {"", "software"}) {
    std::string error;
    auto target = WindowTarget::Create(w, h, driver, error, DrawPath::Geometry);
    ASSERT_TRUE(target) << error;
    target->SetAtlas(false);
    target->DrawFrame();
    const int ownCalls = target->drawCalls();
    const Bitmap own = target->ReadPixels();
    target->SetAtlas(true);
    target->DrawFrame();
    // Background, outlines and overlays (white shapes are pictures too): all on one page. Where
    // hidden shapes are left out, the background over all the target is the clear instead.
    EXPECT_EQ(target->drawCalls(), target->rendererName() == "software" ? 2 : 1) << target->rendererName();
    EXPECT_GT(ownCalls, 100) << target->rendererName();
    const Bitmap packed = target->ReadPixels();
    int differing = 0;
    for (size_t i = 0; i < own.pixels.size(); ++i) differing += packed.pixels[i] != own.pixels[i];
    // SDL's software renderer takes the same texels; GL samples the page at uv a rounding
    // apart from the picture's own, which may tip a filtered pixel here and there.
    if (target->rendererName() == "software") EXPECT_EQ(differing, 0);
    else EXPECT_LT(differing, w * h / 2000) << target->rendererName();
  }
}

// Leaving out what later opaque pixels hide changes no pixel: a dense crowd drawn in every way
// a sprite can be, under opaque pictures, a see-through and a tinted one, labels, lines and a
// second camera whose clipped background hides part of the first, on the renderer a window
// gets, culled and not.
TEST_F(PainterTest, LeavingOutHiddenShapesChangesNoPixel) {
  constexpr int w = 320, h = 180;
  Camera* main = MakeCamera(Color::FromHex("#203040"));
  main->cullingMask = ~(1u << 5);
  MakeCrowd(1500);
  std::vector<uint32_t> px(40 * 30, kGreen);
  for (int i = 0; i < 40 * 30; i += 37) px[i] = 0xFE00FF00u;  // opaque but for a few texels
  auto panel = Texture::FromPixels(40, 30, px);
  panel->pixelsPerUnit = 16;
  auto solid = Texture::Solid(40, 30, kBlue);
  solid->pixelsPerUnit = 16;
  const struct {
    std::shared_ptr<Texture> picture;
    Vec3 at;
    float turn, scale;
    Color tint;
    int layer = 0;
  } panels[] = {{panel, {-4, 1}, 0, 1, Color::white},
                {panel, {5, -2}, 25, 1, Color::white},
                {panel, {0, -3}, 0, 1, Color(1, 1, 1, 0.6f)},    // see-through: hides nothing
                {panel, {6, 3}, 70, 1, Color(0.4f, 0.8f, 1, 1)},  // tinted, still opaque
                {solid, {14, 0}, 0, 16, Color::white, 5}};        // in the second camera only, across its edges
  for (const auto& p : panels) {
    SpriteRenderer* s = MakeSprite(p.picture, p.at, p.tint);
    s->sortingOrder = 10;
    s->transform().SetEulerAngles({0, 0, p.turn});
    s->transform().SetLocalScale({p.scale, p.scale, 1});
    s->gameObject().SetLayer(p.layer);
  }
  // On top in the first camera, where the last panel would hide it if its clip were forgotten.
  MakeSprite(SolidPicture(kRed, 0.8f), {8, 1.5f})->sortingOrder = 11;
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositions(std::vector<Vec3>{{-8, -3}, {0, -1}, {8, -3}});
  line->SetWidth(0.5f);
  auto* label = GameObject::Create("Label")->AddComponent<TextMesh>();
  label->SetText("<color=yellow>武林</color>123");
  label->characterSize = 1.2f;
  label->outlineColor = Color::black;
  Camera* mini = MakeCamera(Color::black, {0, 0, -10}, 10);
  mini->gameObject().SetTag("Untagged");
  mini->viewport = {0.6f, 0.55f, 0.3f, 0.3f};
  mini->depth = 1;

  std::string error;
  auto target = WindowTarget::Create(w, h, "", error, DrawPath::Geometry);
  ASSERT_TRUE(target) << error;
  target->SetCulling(false);
  target->DrawFrame();
  EXPECT_EQ(target->culled(), 0);
  const Bitmap all = target->ReadPixels();
  target->SetCulling(true);
  target->DrawFrame();
  const Bitmap culled = target->ReadPixels();
  // Under the panels and the second camera's background a good part of the crowd is hidden.
  EXPECT_GT(target->culled(), 150) << target->rendererName();
  int differing = 0;
  for (size_t i = 0; i < all.pixels.size(); ++i) differing += culled.pixels[i] != all.pixels[i];
  EXPECT_EQ(differing, 0) << target->rendererName();
}

// Where little is hidden the walk runs only now and then; an opaque panel that comes over the
// scene still has what it hides left out within a few frames.
TEST_F(PainterTest, APanelComingOverTheSceneHidesItSoon) {
  constexpr int w = 320, h = 180;
  MakeCamera(Color::FromHex("#203040"));
  MakeCrowd(40);
  std::string error;
  auto target = WindowTarget::Create(w, h, "", error, DrawPath::Geometry);
  ASSERT_TRUE(target) << error;
  for (int frame = 0; frame < 5; ++frame) target->DrawFrame();
  EXPECT_LT(target->culled(), 10);
  MakeSprite(SolidPicture(kBlue, 40), {0, 0})->sortingOrder = 100;
  int frames = 0;
  while (target->culled() < 40 && frames < 20) {
    target->DrawFrame();
    ++frames;
  }
  EXPECT_LE(frames, 16) << "the crowd under the panel was still drawn";
  EXPECT_EQ(RgbAt(target->ReadPixels(), w / 2, h / 2).b, 255);
}

// Many pictures taking turns, batch after batch, each draw their own pixels.
TEST_F(PainterTest, ManyPicturesTakingTurnsEachDrawTheirOwn) {
  constexpr int kPictures = 40, kColumns = 20, kRows = 10, kCell = 8;
  std::vector<std::shared_ptr<Texture>> pictures;
  std::vector<uint32_t> colours;
  for (int i = 0; i < kPictures; ++i) {
    colours.push_back(0xFF000000u | static_cast<uint32_t>(i * 6) | static_cast<uint32_t>(255 - i * 6) << 8 |
                      static_cast<uint32_t>(i % 2 * 255) << 16);
    pictures.push_back(Texture::Solid(kCell, kCell, colours.back()));
  }
  DrawList list;
  list.Begin(kColumns * kCell, kRows * kCell);
  for (int cell = 0; cell < kColumns * kRows; ++cell) {
    const float x = static_cast<float>(cell % kColumns * kCell), y = static_cast<float>(cell / kColumns * kCell);
    list.Quad(pictures[cell * 7 % kPictures].get(), {0, 0, 1, 1},
              {Vec2{x, y}, {x + kCell, y}, {x + kCell, y + kCell}, {x, y + kCell}}, Color::white);
  }
  const Bitmap image = Painter::PaintInMemory(list);
  int wrong = 0;
  for (int cell = 0; cell < kColumns * kRows; ++cell) {
    const int x = cell % kColumns * kCell + kCell / 2, y = cell / kColumns * kCell + kCell / 2;
    wrong += image.At(x, y) != colours[cell * 7 % kPictures];
  }
  EXPECT_EQ(wrong, 0);
}

// A picture whose pixels change is sent to its page again.
TEST_F(PainterTest, PackedPicturesFollowTheirPixels) {
  constexpr int w = 64, h = 32;
  Screen::SetSize(w, h);
  MakeCamera(Color::black, {0, 0, -10}, 1.6f);  // 10 pixels per unit
  auto picture = SolidPicture(kRed);
  MakeSprite(picture, {0, 0});
  std::string error;
  auto target = WindowTarget::Create(w, h, "software", error, DrawPath::Geometry);
  ASSERT_TRUE(target) << error;
  target->DrawFrame();
  EXPECT_EQ(RgbAt(target->ReadPixels(), w / 2, h / 2).r, 255);
  ASSERT_TRUE(picture->SetPixels(std::vector<uint32_t>(static_cast<size_t>(picture->width() * picture->height()), kGreen)));
  target->DrawFrame();
  const Rgb now = RgbAt(target->ReadPixels(), w / 2, h / 2);
  EXPECT_EQ(now.r, 0);
  EXPECT_EQ(now.g, 255);
}

}  // namespace
}  // namespace wl::test
