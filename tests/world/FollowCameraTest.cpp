// The battle follow camera and the minimap camera: bounds from a picture, clamped smooth follow.
#include <gtest/gtest.h>

#include "combat/PlayerManger.h"
#include "engine/Log.h"
#include "tests/world/CameraFixture.h"
#include "world/CameraFollow.h"
#include "world/CameraManger.h"
#include "world/MiniMapCamera.h"
#include "world/MiniMapCameraManger.h"

namespace {

using world_test::CameraFixture;

class FollowCameraTest : public CameraFixture {
 protected:
  // picture may be null, which one test uses. The fields are filled before the scope closes
  // because the component reads them then: that test finds its error right after this returns,
  // with no Step between.
  CameraManger跟随相机* MakeFollow(wl::SpriteRenderer* picture, bool limited) {
    wl::ConstructionScope scope;
    wl::GameObject* g = CameraObject();
    auto* follow = g->AddComponent<CameraManger跟随相机>();
    follow->自适应对象spr = picture;
    follow->is是否开启相机范围限制 = limited;
    return follow;
  }
  static wl::GameObject* Target(wl::Vec2 at) {
    wl::GameObject* g = wl::GameObject::Create("Player");
    g->transform().SetPosition(wl::Vec3(at));
    return g;
  }
};

TEST_F(FollowCameraTest, TheAllowedCentreRangeKeepsTheViewInsideThePictureAndAlwaysHoldsZero) {
  const float w = 5 * kAspect;  // half the view width at size 5
  // Half the view is added to the low edge and taken from the high one, then the range is widened
  // to hold 0. In the second row -3 + 8.89 = 5.89 is lowered to 0 and 3 - 8.89 = -5.89 is raised
  // to 0. In the fourth the low x of 18.89 drops to 0, while the high one stays at 41.11.
  const struct {
    wl::Vec2 boxMin, boxMax;
    wl::Vec2 min, max;
  } table[] = {
      {{-20, -10}, {20, 10}, {-20 + w, -5}, {20 - w, 5}},
      {{-3, -2}, {3, 2}, {0, 0}, {0, 0}},              // smaller than the view on both axes
      {{-30, -4}, {30, 4}, {-30 + w, 0}, {30 - w, 0}},  // smaller on y only
      {{10, 10}, {50, 30}, {0, 0}, {50 - w, 25}},       // all on one side: 0 stays allowed
      {{-50, -30}, {-10, -10}, {-50 + w, -25}, {0, 0}},
  };
  for (const auto& row : table) {
    CameraFollow::Range r = CameraFollow::FromView(5, kAspect, row.boxMin, row.boxMax);
    EXPECT_NEAR(r.minPos.x, row.min.x, 1e-4f);
    EXPECT_NEAR(r.minPos.y, row.min.y, 1e-4f);
    EXPECT_NEAR(r.maxPos.x, row.max.x, 1e-4f);
    EXPECT_NEAR(r.maxPos.y, row.max.y, 1e-4f);
  }
}

TEST_F(FollowCameraTest, StartingToFollowPutsTheCameraOverThePlayerAndReadsThePicture) {
  wl::GameObject* player = Target({3, -2});
  // The call below is given no target, so the follow camera has to find this player by itself.
  player->AddComponent<PlayerManger>();
  auto* follow = MakeFollow(Picture(40, 20, {1, 1}), true);
  follow->更新相机跟随目标();
  EXPECT_EQ(follow->transform().position(), wl::Vec3(3, -2, -10));
  EXPECT_EQ(follow->dir初始偏移, wl::Vec3(0, 0, -10));
  EXPECT_TRUE(follow->is是否开启相机跟随玩家移动);
  EXPECT_EQ(follow->target跟随目标, player);
  // Centred on (1, 1), the picture spans -19 to 21 in x and -9 to 11 in y, so these bounds also
  // show that its position is taken into account.
  EXPECT_NEAR(follow->minPos.x, -19 + 5 * kAspect, 1e-4f);
  EXPECT_NEAR(follow->maxPos.y, 11 - 5, 1e-4f);
}

TEST_F(FollowCameraTest, SmoothingHalvesTheRemainingDistanceEachFrame) {
  wl::GameObject* player = Target({0, 0});
  auto* follow = MakeFollow(Picture(100, 100), false);
  follow->Set跟随目标(player);
  player->transform().SetPosition({8, 0, 0});
  // The gap of 8 is halved every frame: 4, 2, 1 and 0.5 are left, which puts the camera at 4, 6, 7
  // and 7.5.
  const float expected[] = {4, 6, 7, 7.5f};
  for (float x : expected) {
    Step();
    EXPECT_NEAR(follow->transform().position().x, x, 1e-4f);
    EXPECT_EQ(follow->transform().position().z, -10);
  }
}

TEST_F(FollowCameraTest, ALimitedCameraStopsAtThePictureEdgesAndAnUnlimitedOneDoesNot) {
  for (bool limited : {true, false}) {
    wl::GameObject* player = Target({0, 0});
    auto* follow = MakeFollow(Picture(40, 20), limited);
    follow->Set跟随目标(player);
    player->transform().SetPosition({100, -100, 0});
    // Sixty halvings shrink the distance far below the tolerance, so what remains is the clamp or
    // the target itself.
    Step(60);
    wl::Vec3 p = follow->transform().position();
    // The picture's edges at 20 and -10, less half the view, stop the limited camera at about
    // 11.11 and -5.
    EXPECT_NEAR(p.x, limited ? 20 - 5 * kAspect : 100, 1e-3f) << limited;
    EXPECT_NEAR(p.y, limited ? -5 : -100, 1e-3f) << limited;
    // Both are removed, with a frame to carry it out, before the second pass builds its own camera
    // and player.
    wl::Destroy(&follow->gameObject());
    wl::Destroy(player);
    Step();
  }
}

TEST_F(FollowCameraTest, APictureSmallerThanTheViewKeepsTheLimitedCameraCentredOnZero) {
  wl::GameObject* player = Target({0, 0});
  // At 6 wide the picture is narrower than the view of about 17.8, so x is held at 0. At 40 high
  // it allows y up to 15, so the player's 9 is reached.
  auto* follow = MakeFollow(Picture(6, 40), true);
  follow->Set跟随目标(player);
  player->transform().SetPosition({7, 9, 0});
  Step(60);
  EXPECT_NEAR(follow->transform().position().x, 0, 1e-4f);
  EXPECT_NEAR(follow->transform().position().y, 9, 1e-3f);
}

TEST_F(FollowCameraTest, ZoomingRecomputesTheBounds) {
  auto* follow = MakeFollow(Picture(40, 20), true);
  follow->Set跟随目标(Target({0, 0}));
  follow->直接更新相机缩放大小(3);
  EXPECT_EQ(follow->camera->orthographicSize, 3);
  // At size 3 half the view is about 5.33 wide and 3 high, which leaves 14.67 and 7. The range
  // grows as the view shrinks.
  EXPECT_NEAR(follow->maxPos.x, 20 - 3 * kAspect, 1e-4f);
  EXPECT_NEAR(follow->maxPos.y, 7, 1e-4f);
}

TEST_F(FollowCameraTest, AMissingPictureIsReportedAndLeavesTheCameraUnbounded) {
  // Opened before the camera is made, because the error is already logged while it is being built.
  wl::LogCapture log;
  auto* follow = MakeFollow(nullptr, true);
  EXPECT_TRUE(log.Contains("自适应对象spr", wl::LogLevel::Error));
  follow->Set跟随目标(Target({0, 0}));
  EXPECT_EQ(follow->minPos, wl::Vec2(0, 0));
  EXPECT_EQ(follow->maxPos, wl::Vec2(0, 0));
}

TEST_F(FollowCameraTest, TheMinimapHidesItselfUntilShownAndFollowsOnlyWhenTheSceneAllows) {
  MiniMapCameraManger* minimap = nullptr;
  {
    wl::ConstructionScope scope;
    wl::GameObject* g = CameraObject("MiniMap");
    // CameraObject tags what it makes as the main camera, and the minimap must not be found as
    // one.
    g->SetTag("Untagged");
    wl::Camera* camera = g->GetComponent<wl::Camera>();
    camera->viewport = {0.75f, 0.75f, 0.25f, 0.2f};
    camera->orthographicSize = 12;
    minimap = g->AddComponent<MiniMapCameraManger>();
    minimap->自适应对象spr = Picture(100, 60);
    minimap->is是否开启相机范围限制 = true;
  }
  // No frame has run yet: the minimap turns itself off while it is being built, and the instance
  // can still be reached while inactive.
  EXPECT_FALSE(minimap->gameObject().activeSelf());
  EXPECT_EQ(MiniMapCameraManger::GetInstance(), minimap);
  // 1 shows the map, while 0 and 2 hide it. The list ends on 1 so that the map is active for the
  // steps that follow.
  for (int t : {1, 0, 2, 1}) {
    minimap->Change更新世界地图显示(t);
    EXPECT_EQ(minimap->gameObject().activeSelf(), t == 1) << t;
  }
  // Its own corner of the screen, and bounds from its own size and shape.
  wl::Rect corner = minimap->camera->pixelRect();
  // The viewport is a share of the 1920 x 1080 screen: 0.75 x 1920 = 1440, 0.75 x 1080 = 810, 0.25
  // x 1920 = 480 and 0.2 x 1080 = 216.
  EXPECT_FLOAT_EQ(corner.x, 1440);
  EXPECT_FLOAT_EQ(corner.y, 810);
  EXPECT_FLOAT_EQ(corner.w, 480);
  EXPECT_FLOAT_EQ(corner.h, 216);
  wl::GameObject* player = Target({1, 1});
  // Setting the target moves the camera over it once and computes the bounds, but does not turn
  // following on.
  minimap->Set跟随目标(player);
  EXPECT_FALSE(minimap->is是否开启相机跟随玩家移动);
  // The minimap's own shape counts here, not the screen's: 480 / 216 is about 2.22, so half the
  // view is 26.67 and the bound 23.33.
  EXPECT_NEAR(minimap->maxPos.x, 50 - 12 * (480.0f / 216.0f), 1e-3f);
  EXPECT_NEAR(minimap->maxPos.y, 30 - 12, 1e-4f);

  player->transform().SetPosition({10, 5, 0});
  Step(30);
  EXPECT_EQ(minimap->transform().position(), wl::Vec3(1, 1, -10));  // the flag is off
  minimap->is是否开启相机跟随玩家移动 = true;
  Step(60);
  EXPECT_NEAR(minimap->transform().position().x, 10, 1e-3f);
  EXPECT_NEAR(minimap->transform().position().y, 5, 1e-3f);
}

TEST_F(FollowCameraTest, TheSimpleMinimapFollowerKeepsItsStartingOffset) {
  wl::GameObject* player = Target({2, 3});
  player->SetTag("Player");
  wl::GameObject* g = wl::GameObject::Create("MiniMapCamera");
  auto* follower = g->AddComponent<MiniMapCamera相机跟随>();
  Step();
  // The object was never given a position, yet it ends up at z = -10, so the offset comes from the
  // component and not from where the object stood.
  EXPECT_EQ(g->transform().position(), wl::Vec3(2, 3, -10));
  EXPECT_EQ(follower->offset, wl::Vec3(0, 0, -10));
  player->transform().SetPosition({6, 3, 0});
  Step();
  // Half of the gap of 4 is covered in the first frame, from 2 to 4.
  EXPECT_NEAR(g->transform().position().x, 4, 1e-4f);
  Step(60);
  EXPECT_NEAR(g->transform().position().x, 6, 1e-3f);
  EXPECT_EQ(g->transform().position().z, -10);
}

}  // namespace
