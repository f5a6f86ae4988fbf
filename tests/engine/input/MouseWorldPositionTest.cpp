/*
 * Checks the way from a pointer position in pixels through the camera tagged MainCamera to a point
 * on the plane z = 0. The screen size is fixed in the set-up because the pixel-to-unit scale
 * depends on it.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

using namespace wl;

namespace {
class MouseWorldPositionTest : public wl::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(1600, 1000);
  }
};

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  // Compared exactly: the camera's own z of -10 must not leak into the result.
  EXPECT_EQ(a.z, b.z);
}
}  // namespace

TEST_F(MouseWorldPositionTest, PointerGoesThroughTheMainCameraOntoTheGround) {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform().SetPosition({10, 5, -10});
  go->AddComponent<Camera>()->orthographicSize = 5;  // 100 pixels per unit on a 1000 pixel screen

  Input::FeedMouseMove({800, 500});  // screen centre, bottom-left origin
  ExpectNear(Input::mouseWorldPosition(), {10, 5, 0});
  // The corner is 800 pixels left of and 500 below the centre, 8 and 5 units: (10 - 8, 5 - 5) =
  // (2, 0).
  Input::FeedMouseMove({0, 0});
  ExpectNear(Input::mouseWorldPosition(), {2, 0, 0});
  Input::FeedMouseMove({900, 1000});
  ExpectNear(Input::mouseWorldPosition(), {11, 10, 0});
}

TEST_F(MouseWorldPositionTest, WithoutACameraItIsTheOriginAndAWarning) {
  // A camera exists but has no tag, so it must not be picked up.
  GameObject::Create("Untagged")->AddComponent<Camera>();
  LogCapture log;
  Input::FeedMouseMove({300, 300});
  EXPECT_EQ(Input::mouseWorldPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(Input::mouseWorldPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("MainCamera", LogLevel::Warning));
}
