/*
 * Draws small scenes into a bitmap and probes single pixels to check filling, blending, draw
 * order, clipping, slicing and rich text. Each test places coloured boxes by frame pixel, captures
 * a frame and reads colours through At. Probes sit well away from edges and colours are compared
 * with wide margins, so smoothing and rounding do not matter. Bitmap rows are counted from the
 * bottom, as in the layout.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RichLabel.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace wl;
using namespace wl::test;

namespace {
// Frames of 320 x 180 pixels with the canvas laid out for exactly that size (one unit per
// pixel), over a black camera.
constexpr int kW = 320, kH = 180;

struct Rgba {
  int r, g, b;
};
// Red is in the lowest byte, then green, then blue, so 0xFF0000FF reads as pure red. The top byte
// is dropped.
Rgba At(const Bitmap& img, int x, int y) {
  uint32_t p = img.At(x, y);
  return {static_cast<int>(p & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p >> 16 & 0xFF)};
}
bool IsBlack(Rgba c) { return c.r < 8 && c.g < 8 && c.b < 8; }

class UiRenderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // With a 1920 x 1080 reference the canvas would be scaled by 1/6 here, and a 100-unit box
    // would cover about 17 pixels.
    canvas->referenceResolution = {kW, kH};
    GameObject* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->backgroundColor = Color::black;
  }
  // A box by its bottom-left corner in frame pixels.
  Image* Rectangle(Rect r, Color c, GameObject* parent = nullptr) {
    // Box places by centre from the middle of the canvas; the anchors, pivot and position set
    // below replace that placement completely.
    Image* img = Box("box", {0, 0}, {r.w, r.h}, parent, c);
    UIRect& rt = img->rectTransform();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition({r.x, r.y});
    return img;
  }
  // Draws the scene as it stands, so tests can change objects and capture again without a Step.
  static Bitmap Frame() { return Screenshot::Capture(kW, kH); }
};
}  // namespace

TEST_F(UiRenderTest, FilledImagesShowOnlyTheirFraction) {
  struct Case {
    const char* name;
    Image::FillMethod method;
    int origin;
    float amount;
    std::vector<std::pair<Vec2, bool>> probes;  // offsets inside the 100 x 100 box, lit or not
  };
  // A horizontal fill of 0.3 from the left lights offsets 0 to 30, so 20 is lit and 40 is not.
  // Three quarters of a radial turn go on through the upper left and upper right and leave the
  // lower right dark.
  const Case cases[] = {
      {"horizontal from the left", Image::FillMethod::Horizontal, Image::Left, 0.3f, {{{20, 50}, true}, {{40, 50}, false}}},
      {"horizontal from the right", Image::FillMethod::Horizontal, Image::Right, 0.3f, {{{80, 50}, true}, {{60, 50}, false}}},
      {"vertical from the top", Image::FillMethod::Vertical, Image::Top, 0.5f, {{{50, 80}, true}, {{50, 20}, false}}},
      // Clockwise from the bottom centre a quarter turn sweeps the lower left quadrant.
      {"radial quarter", Image::FillMethod::Radial360, Image::Bottom360, 0.25f,
       {{{25, 25}, true}, {{75, 25}, false}, {{25, 75}, false}, {{75, 75}, false}}},
      {"radial three quarters", Image::FillMethod::Radial360, Image::Bottom360, 0.75f,
       {{{25, 25}, true}, {{25, 75}, true}, {{75, 75}, true}, {{75, 25}, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image* img = Rectangle({50, 40, 100, 100}, Color::red);
    img->type = Image::Type::Filled;
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->SetFillAmount(c.amount);
    Bitmap f = Frame();
    for (auto& [p, lit] : c.probes) {
      Rgba px = At(f, 50 + static_cast<int>(p.x), 40 + static_cast<int>(p.y));
      EXPECT_EQ(px.r > 200, lit) << p.x << "," << p.y;
    }
    Destroy(&img->gameObject());
    // Lets the frame end so the destroyed box is freed before the next case draws in the same
    // place.
    Step();
  }
}

TEST_F(UiRenderTest, TintAlphaAndGroupAlphaBlendOverWhatLiesBelow) {
  Rectangle({0, 0, 100, 100}, Color(1, 1, 1, 0.5f));
  Image* grouped = Rectangle({150, 0, 100, 100}, Color::red);
  grouped->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  Bitmap f = Frame();
  // Half of white over black is 255 * 0.5, about 128. The group's alpha has to dim the opaque red
  // box in the same way.
  Rgba half = At(f, 50, 50);
  EXPECT_NEAR(half.r, 128, 3);
  EXPECT_NEAR(half.g, 128, 3);
  Rgba red = At(f, 200, 50);
  EXPECT_NEAR(red.r, 128, 3);
  EXPECT_LT(red.g, 8);
}

TEST_F(UiRenderTest, LaterLayersAndHigherCanvasesDrawOnTop) {
  GameObject* bot = canvas->CreateLayer("bot");
  GameObject* mid = canvas->CreateLayer("mid");
  GameObject* top = canvas->CreateLayer("top");
  // Boxes are added from the top layer down, the reverse of the layers' own order, so the result
  // has to come from the layers and not from when a box was created.
  Rectangle({0, 0, 200, 100}, Color::red, top);
  Rectangle({50, 0, 200, 100}, Color::green, mid);
  Rectangle({100, 0, 200, 100}, Color::blue, bot);
  Bitmap f = Frame();
  EXPECT_GT(At(f, 120, 50).r, 200);  // all three overlap: top wins
  EXPECT_GT(At(f, 220, 50).g, 200);  // mid over bot
  EXPECT_GT(At(f, 280, 50).b, 200);
  auto* over = GameObject::Create("Over")->AddComponent<Canvas>();
  over->referenceResolution = {kW, kH};
  over->sortOrder = -1;  // created later but sorted under the first canvas
  Rectangle({0, 0, 320, 180}, Color::white, &over->gameObject());
  f = Frame();
  EXPECT_GT(At(f, 120, 50).r, 200);
  EXPECT_LT(At(f, 120, 50).g, 8);
  // The first canvas's boxes end at y = 100, so nothing covers the white at 150.
  EXPECT_GT(At(f, 10, 150).g, 200);  // the white canvas shows where the first draws nothing
}

TEST_F(UiRenderTest, MasksClipAndSlicedFramesKeepTheirBorder) {
  Image* view = Rectangle({0, 0, 100, 100}, Color::black);
  view->gameObject().AddComponent<RectMask>();
  // Placed from the view's corner at the origin, the child would cover x 50 to 200 and y 50 to
  // 150; the mask leaves the part up to 100.
  Rectangle({50, 50, 150, 100}, Color::green, &view->gameObject());

  // 30 x 30 picture: a 10 pixel red border around green.
  std::vector<uint32_t> px(30 * 30);
  // Packed in the byte order At reads: 0xFF0000FF is red, 0xFF00FF00 green.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) px[y * 30 + x] = (x < 10 || x >= 20 || y < 10 || y >= 20) ? 0xFF0000FFu : 0xFF00FF00u;
  Image* frame = Rectangle({120, 40, 180, 90}, Color::white);
  frame->sprite = Texture::FromPixels(30, 30, px);
  frame->type = Image::Type::Sliced;
  // Plain stretching from 30 to 180 would widen the side borders to 60 pixels, and the probe 15
  // pixels in would then be red.
  frame->border = {10, 10, 10, 10};

  Bitmap f = Frame();
  EXPECT_GT(At(f, 75, 75).g, 200);
  EXPECT_TRUE(IsBlack(At(f, 110, 120)));  // the child's part outside the mask
  EXPECT_GT(At(f, 125, 85).r, 200);      // left border, 5 pixels in
  EXPECT_GT(At(f, 135, 85).g, 200);      // 15 pixels in: already the stretched centre
  EXPECT_GT(At(f, 295, 85).r, 200);
}

TEST_F(UiRenderTest, RichLabelsColourTheirTextAndPlainLabelsDoNot) {
  auto make = [&](Rect r, bool rich) {
    // A clear host leaves the background black, so the pixels counted below come from the text.
    Image* host = Rectangle(r, Color::clear);
    // Both branches are cast because the conditional needs one common pointer type.
    TextGraphic* t = rich ? static_cast<TextGraphic*>(host->gameObject().AddComponent<RichLabel>())
                          : static_cast<TextGraphic*>(host->gameObject().AddComponent<Label>());
    t->text = "<color=red>武林</color>";
    t->fontSize = 40;
    return t;
  };
  make({0, 100, 320, 60}, true);
  make({0, 20, 320, 60}, false);
  Bitmap f = Frame();
  // Counts matching pixels over full rows from y0 up to but not including y1, so the test does not
  // depend on glyph shapes. Red needs low green and white needs high green, so no pixel can count
  // as both.
  auto count = [&](int y0, int y1, bool red) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < kW; ++x) {
        Rgba c = At(f, x, y);
        n += red ? (c.r > 150 && c.g < 80) : (c.r > 150 && c.g > 150);
      }
    return n;
  };
  // The row ranges match the two hosts: the rich label is at y 100 to 160 and the plain one at 20
  // to 80.
  EXPECT_GT(count(100, 160, true), 20);
  EXPECT_EQ(count(100, 160, false), 0);
  EXPECT_GT(count(20, 80, false), 20);  // the tags themselves, in white
  EXPECT_EQ(count(20, 80, true), 0);
}
