// Backdrops: the endless ground jumps a whole tiled width once the camera is half a width past
// it, parallax layers follow fractions of the player's way, scrolling surfaces shift their
// picture in game time, and the circle lays out its copies.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/Time.h"
#include "tests/support/game/GameTest.h"
#include "world/BackGround.h"
#include "world/Bk.h"
#include "world/DrawCircle.h"
#include "world/Map.h"

namespace {

using BackgroundsTest = wl::test::GameTest;

wl::GameObject* MakeCamera() {
  wl::GameObject* camera = wl::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  return camera;
}

// A picture ten units wide.
wl::SpriteRenderer* Picture(wl::GameObject* holder) {
  auto* sr = holder->AddComponent<wl::SpriteRenderer>();
  // 100 x 20 pixels at 10 pixels per unit measure 10 x 2 units.
  sr->sprite = wl::Texture::Solid(100, 20, 0xFFFFFFFFu);
  sr->sprite->pixelsPerUnit = 10;
  return sr;
}

TEST_F(BackgroundsTest, TheEndlessGroundJumpsAWholeTiledWidthHalfAWidthAway) {
  wl::GameObject* camera = MakeCamera();
  wl::GameObject* ground;
  {
    wl::ConstructionScope scope;
    ground = wl::GameObject::Create("Ground");
    Picture(ground);
    ground->AddComponent<Map无限地图>()->MapNum = 3;  // 30 units in all
  }
  struct Move {
    float camera, ground;
  };
  // The ground is 30 wide, so it jumps by 30 once the camera is more than 15 away. At 16 it goes
  // to 30; back at 14 it is 16 away again and returns to 0. At -44 the ground at -30 is 14 away
  // and stays, while -46 is 16 away and sends it to -60. Each row starts from where the last one
  // left the ground.
  for (Move m : {Move{14, 0}, Move{16, 30}, Move{14, 0}, Move{-16, -30}, Move{-44, -30}, Move{-46, -60}}) {
    camera->transform().SetPosition({m.camera, 0, -10});
    Step();
    EXPECT_FLOAT_EQ(ground->transform().position().x, m.ground) << "camera at " << m.camera;
  }
}

TEST_F(BackgroundsTest, ParallaxLayersFollowNineTenthsAndHalfOfThePlayersWay) {
  wl::GameObject* player = wl::GameObject::Create("Player");
  player->SetTag("Player");
  player->transform().SetPosition({2, 3, 0});
  auto* parallax = wl::GameObject::Create("Backdrop")->AddComponent<BackGround背景视觉差>();
  wl::GameObject* far = wl::GameObject::Create("Far");
  wl::GameObject* mid = wl::GameObject::Create("Mid");
  parallax->farBcakGround = far;
  parallax->midBcakGround = mid;
  // The player already stands at (2, 3) here, so these frames show that the layers follow its
  // movement and not its position.
  Step(2);
  EXPECT_EQ(far->transform().position().x, 0) << "still at the origin while the player has not moved";
  EXPECT_EQ(mid->transform().position().y, 0);
  player->transform().SetPosition({6, 1, 0});
  Step();
  // The player moved by (4, -2). Nine tenths of that is (3.6, -1.8) for the far layer and half is
  // (2, -1) for the middle one.
  EXPECT_FLOAT_EQ(far->transform().position().x, 3.6f);
  EXPECT_FLOAT_EQ(far->transform().position().y, -1.8f);
  EXPECT_FLOAT_EQ(mid->transform().position().x, 2);
  EXPECT_FLOAT_EQ(mid->transform().position().y, -1);
}

TEST_F(BackgroundsTest, AScrollingSurfaceShiftsItsPictureInGameTime) {
  wl::GameObject* surface = wl::GameObject::Create("Clouds");
  wl::SpriteRenderer* picture = Picture(surface);
  auto* scroll = surface->AddComponent<Bk背景滚动控制器>();
  scroll->is开始跑动 = true;
  Step();  // starts
  // Read after the first frame and compared as a difference, so whatever offset the start leaves
  // does not count.
  const float before = picture->textureOffset.x;
  StepSeconds(1);
  EXPECT_NEAR(picture->textureOffset.x - before, 0.2f, 0.01f);
  // With the time scale at 0 game time stands still while frames go on, so an offset driven by
  // unscaled time would fail the check below.
  wl::Time::SetTimeScale(0);
  const float paused = picture->textureOffset.x;
  StepSeconds(1);
  EXPECT_FLOAT_EQ(picture->textureOffset.x, paused);
}

TEST_F(BackgroundsTest, TheCircleLaysItsCopiesOutRoundItself) {
  wl::Resources::RegisterTemplate("Test/Lantern", [] { return wl::GameObject::Create("Lantern"); });
  wl::GameObject* centre = wl::GameObject::Create("Ring");
  centre->transform().SetPosition({5, 5, 0});
  auto* circle = centre->AddComponent<DrawCircle>();
  circle->cub = "Test/Lantern";
  circle->m_Radius = 2;
  // The angle grows in steps of 0.5 while it is below a full turn of about 6.28, so 6.0 is the
  // last copy and 6.5 would be past the end.
  circle->m_Theta = 0.5f;  // 0, 0.5 ... 6.0: 13 copies
  Step();
  ASSERT_EQ(centre->children().size(), 13u);
  for (const auto& copy : centre->children()) {
    // The copies are children of the centre, so their local positions give the radius directly,
    // whatever the centre's own place at (5, 5).
    const wl::Vec3 p = copy->transform().localPosition();
    EXPECT_NEAR(std::hypot(p.x, p.y), 2, 1e-4);
  }
}

TEST_F(BackgroundsTest, ACircleWithoutItsTemplateSaysSo) {
  wl::LogCapture log;
  // cub is left unset, so no copy can be made. The count is exact: one error for the whole circle,
  // not one for each copy.
  wl::GameObject::Create("Ring")->AddComponent<DrawCircle>();
  Step();
  EXPECT_EQ(log.Count(wl::LogLevel::Error), 1);
}

}  // namespace
