/*
 * Checks the camera's conversions against points worked out by hand, then its picture by reading
 * back pixels. The expected numbers rely on the fixture's starting screen of 1920 by 1080, and a
 * test that needs another shape sets it through Screen::SetSize. MakeCamera already gives a camera
 * the main camera's tag, so any extra one has to be retagged by hand.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderTestScene.h"
#include "tests/support/EngineTest.h"

namespace wl::test {
namespace {

using CameraTest = wl::test::EngineTest;

void ExpectNear(Vec3 a, Vec3 b, float tolerance, const char* what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
  struct Case {
    const char* what;
    Vec3 cameraAt;
    float rotation, size;
    Rect viewport;
    Vec3 screen, world;
  };
  // Size is half the view's height, so half its width is 5 * 1920 / 1080, about 8.89 units, and
  // one unit covers 1080 / 10 = 108 pixels. In the rotated case, 108 pixels right of the centre is
  // one unit along the camera's own right, which points up the world's y after a quarter turn.
  const float halfWidth = 5.0f * 1920 / 1080;
  const Case cases[] = {
      {"centre", {3, 4, -10}, 0, 5, {0, 0, 1, 1}, {960, 540, 10}, {3, 4, 0}},
      {"top right corner", {3, 4, -10}, 0, 5, {0, 0, 1, 1}, {1920, 1080, 10}, {3 + halfWidth, 9, 0}},
      {"bottom left, zoomed out", {0, 0, -10}, 0, 10, {0, 0, 1, 1}, {0, 0, 10}, {-2 * halfWidth, -10, 0}},
      {"rotated a quarter turn", {0, 0, -10}, 90, 5, {0, 0, 1, 1}, {960 + 108, 540, 10}, {0, 1, 0}},
      {"corner viewport centre", {50, 50, -10}, 0, 5, {0.75f, 0.75f, 0.25f, 0.25f}, {1680, 945, 10}, {50, 50, 0}},
  };
  for (const Case& c : cases) {
    Camera* cam = MakeCamera(Color::black, c.cameraAt, c.size);
    cam->transform().SetEulerAngles({0, 0, c.rotation});
    cam->viewport = c.viewport;
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, 1e-3f, c.what);
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 1e-2f, c.what);
    for (Vec3 p : {Vec3{-7.5f, 2.25f, 0}, Vec3{123, -45, 3}}) ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p, 1e-3f, c.what);
    Destroy(&cam->gameObject());
  }
}

TEST_F(CameraTest, AspectAndViewFollowTheScreen) {
  Camera* cam = MakeCamera(Color::black, {0, 0, -10}, 5);
  EXPECT_NEAR(cam->aspect(), 16.0f / 9.0f, 1e-5f);
  EXPECT_NEAR(cam->pixelsPerUnit(), 108, 1e-4f);
  // The same camera must pick up the new shape: at aspect 1 the view is 2 * 5 = 10 units wide,
  // starting at -5.
  Screen::SetSize(1000, 1000);
  EXPECT_NEAR(cam->aspect(), 1, 1e-5f);
  Rect view = cam->WorldViewRect();
  EXPECT_NEAR(view.x, -5, 1e-4f);
  EXPECT_NEAR(view.w, 10, 1e-4f);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  Camera* other = MakeCamera();
  other->gameObject().SetTag("Untagged");
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* main = MakeCamera();
  EXPECT_EQ(Camera::main(), main);
  // The other camera is still enabled, but without the tag it doesn't take over.
  main->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AMinimapCameraDrawsIntoItsCornerOnly) {
  Screen::SetSize(kW, kH);
  MakeCamera(Color::FromHex("#0000FF"));
  Camera* mini = MakeCamera(Color::FromHex("#202020"), {100, 100, -10}, 5);
  mini->gameObject().SetTag("Untagged");
  mini->viewport = {0.75f, 0.75f, 0.25f, 0.25f};  // pixels x 150..200, y 75..100
  // Puts the minimap on top of the main view, whose ground also fills this corner.
  mini->depth = 1;
  MakeSprite(SolidPicture(kRed), {100, 100});       // only the minimap sees it
  MakeSprite(SolidPicture(kGreen, 40), {0, 0, 1});  // the main view's ground, bigger than the screen
  Bitmap f = Frame();
  EXPECT_EQ(RgbAt(f, 175, 87).r, 255);  // sprite at the minimap's centre
  EXPECT_EQ(RgbAt(f, 152, 77).r, 0x20);   // minimap background inside its corner
  EXPECT_EQ(RgbAt(f, 148, 87).g, 255);  // just left of the corner: main view
  EXPECT_EQ(RgbAt(f, 175, 73).g, 255);  // just below it
  EXPECT_EQ(RgbAt(f, 100, 50).r, 0);    // the main view never shows the far sprite
  EXPECT_EQ(RgbAt(f, 100, 50).g, 255);
}

}  // namespace
}  // namespace wl::test
