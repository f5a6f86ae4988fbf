// The secondary camera helpers: touch pan and pinch, wheel zoom, fitting to a picture, rotation,
// facing children, and the main camera's rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/EventCenter.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "tests/support/game/GameTest.h"
#include "tests/world/CameraFixture.h"
#include "world/CameraFit.h"
#include "world/CameraManger.h"
#include "world/CameraMgr.h"
#include "world/CameraPanZoom.h"
#include "world/FacingCamera.h"
#include "world/RotatingCamera.h"

namespace {

using world_test::CameraFixture;

class CameraHelpersTest : public CameraFixture {
 protected:
  // Callers use pz->camera as soon as this returns, without a Step, so the component must have
  // found its camera by the time the scope closes. 缩放min and 缩放max bound the wheel zoom; the pinch
  // test expects limits of 4 and 7.8 in spite of them.
  Camera相机滑动缩放* MakePanZoom() {
    wl::ConstructionScope scope;
    wl::GameObject* g = CameraObject();
    auto* pz = g->AddComponent<Camera相机滑动缩放>();
    pz->Camera相机位置 = g;
    pz->is是否开启单指拖动 = true;
    pz->is是否开启双指缩放 = true;
    pz->缩放min = 2;
    pz->缩放max = 9;
    return pz;
  }
  // Measures the world direction of the right axis. atan2 answers between -180 and 180, so a turn
  // of 315 degrees reads as -45.
  static float Angle(const wl::GameObject& g) { return std::atan2(g.transform().right().y, g.transform().right().x) * wl::kRad2Deg; }
};

TEST_F(CameraHelpersTest, APinchChangesTheSizeByAHundredthOfTheFingerSpreadWithinFourAndSevenEight) {
  // The size falls by spread / 100 and is then clamped. 6 - 1 = 5 and 6 + 1 = 7 pass as they are,
  // 6 - 3 = 3 is raised to 4, and 7 + 1.5 = 8.5 is cut to 7.8.
  const struct {
    float start;
    float spread;  // pixels the fingers move apart
    float size;
  } table[] = {{6, 100, 5}, {6, -100, 7}, {6, 300, 4}, {7, -150, 7.8f}, {4.5f, 0, 4.5f}};
  for (const auto& row : table) {
    Camera相机滑动缩放* pz = MakePanZoom();
    pz->camera->orthographicSize = row.start;
    // Both fingers go down a frame before they move, 200 pixels apart, so that the pinch has an
    // earlier distance to compare with.
    Step([] {
      wl::Input::FeedTouch(0, wl::TouchPhase::Began, {800, 500});
      wl::Input::FeedTouch(1, wl::TouchPhase::Began, {1000, 500});
    });
    Step([&] {
      // Each finger takes half of the spread, so the distance becomes 200 + spread and the middle
      // stays put.
      wl::Input::FeedTouch(0, wl::TouchPhase::Moved, {800 - row.spread / 2, 500});
      wl::Input::FeedTouch(1, wl::TouchPhase::Moved, {1000 + row.spread / 2, 500});
    });
    EXPECT_NEAR(pz->camera->orthographicSize, row.size, 1e-4f) << row.start << " " << row.spread;
    // Destroyed, with a frame to carry it out, so that the next row's camera is the one main
    // camera in the scene.
    wl::Destroy(&pz->gameObject());
    Step();
  }
}

TEST_F(CameraHelpersTest, OneFingerPanKeepsTheTouchedPointUnderTheFingerWithinTheFollowRange) {
  Camera相机滑动缩放* pz = MakePanZoom();
  pz->minPos = {-3, -3};
  pz->maxPos = {3, 3};
  wl::Camera* camera = pz->camera;
  const wl::Vec2 press{960, 540};
  Finger(0, wl::TouchPhase::Began, press);
  Step();
  EXPECT_TRUE(pz->is手指按下);
  // The world point under the press. While the pan is not clamped, the camera moves so that this
  // point stays under the finger.
  const wl::Vec3 touched = pz->手指点击位置;
  Finger(0, wl::TouchPhase::Moved, {860, 500});
  Step();
  // The camera stands at z = -10, so a depth of 10 lands on the plane z = 0.
  wl::Vec3 under = camera->ScreenToWorldPoint({860, 500, 10});
  EXPECT_NEAR(under.x, touched.x, 1e-3f);
  EXPECT_NEAR(under.y, touched.y, 1e-3f);
  // A finger this far to the lower left asks for a large move to the upper right, which the range
  // stops at 3 on both axes.
  Finger(0, wl::TouchPhase::Moved, {-2000, -2000});
  Step();
  EXPECT_NEAR(pz->transform().position().x, 3, 1e-4f);  // clamped
  EXPECT_NEAR(pz->transform().position().y, 3, 1e-4f);
  EXPECT_EQ(pz->transform().position().z, -10);
  Finger(0, wl::TouchPhase::Ended, {-2000, -2000});
  Step();
  Step();
  EXPECT_FALSE(pz->is手指按下);
}

TEST_F(CameraHelpersTest, PanningCopiesTheRangeOfTheFollowCamera) {
  Camera相机滑动缩放* pz = MakePanZoom();
  {
    wl::ConstructionScope scope;
    // The pan camera is given no range of its own here, so the values checked below can come just
    // from this follow camera.
    auto* follow = wl::GameObject::Create("follow")->AddComponent<CameraManger跟随相机>();
    follow->minPos = {-1, -2};
    follow->maxPos = {1, 2};
  }
  Finger(0, wl::TouchPhase::Began, {960, 540});
  Step();
  // Dragging right and down pushes the view left and up, to the corner (-1, 2) of the copied
  // range.
  Finger(0, wl::TouchPhase::Moved, {3000, -3000});
  Step();
  EXPECT_EQ(pz->minPos, wl::Vec2(-1, -2));
  EXPECT_NEAR(pz->transform().position().x, -1, 1e-4f);
  EXPECT_NEAR(pz->transform().position().y, 2, 1e-4f);
}

TEST_F(CameraHelpersTest, WheelZoomStepsATenthPerNotchWithinItsLimitsAndAnnouncesTheChange) {
  Camera相机滑动缩放* pz = MakePanZoom();
  // The listener holds its own share of the counter, so the counter lives as long as the listener
  // does.
  auto announced = std::make_shared<int>(0);
  // Kept in a variable because the same action is handed over again to remove it.
  Action<> count{[announced] { ++*announced; }};
  EventCenter事件监听::GetInstance().AddEventListener<>(EventName::Set更新范围根据适应对象得到范围, count);
  // Each row starts from the size the last one left. 5 - 1 = 4, then 4 + 0.5 = 4.5; zero notches
  // change nothing and announce nothing. 4.5 - 10 stops at 2 and 2 + 10 stops at 9.
  const struct {
    float notches;
    float size;
    int announced;
  } table[] = {{10, 4, 1}, {-5, 4.5f, 2}, {0, 4.5f, 2}, {100, 2, 3}, {-100, 9, 4}};
  for (const auto& row : table) {
    pz->鼠标滚轮缩放(row.notches);
    EXPECT_NEAR(pz->camera->orthographicSize, row.size, 1e-4f) << row.notches;
    EXPECT_EQ(*announced, row.announced);
  }
  // Setting the size directly announces the change too, which makes it the fifth announcement.
  pz->直接更新相机缩放大小(6.5f);
  EXPECT_EQ(pz->camera->orthographicSize, 6.5f);
  EXPECT_EQ(*announced, 5);
  // The event centre is a singleton and outlasts the test, so the listener has to be taken off
  // again.
  EventCenter事件监听::GetInstance().RemoveEventListener<>(EventName::Set更新范围根据适应对象得到范围, count);
}

TEST_F(CameraHelpersTest, FittingSetsTheSizeByTheChosenSideOfThePicture) {
  using Fit = Camera相机自适应::ControlType;
  // A margin of 0.5 comes off the chosen side first. By height, 19.5 / 2 = 9.75; by width, 39.5 is
  // divided by twice the aspect, about 11.11. The third type leaves the size at 5.
  const struct {
    Fit type;
    float size;
  } table[] = {{Fit::ConstantHeight保持恒定的高度, (20 - 0.5f) * 0.5f},
               {Fit::ConstantWidth保持恒定的宽度, (40 - 0.5f) / (2 * kAspect)},
               {Fit::OriginCameraSize保持相机缩放, 5}};
  for (const auto& row : table) {
    wl::ConstructionScope scope;
    auto* fit = CameraObject()->AddComponent<Camera相机自适应>();
    fit->自适应对象 = Picture(40, 20);
    fit->自适应类型 = row.type;
  }
  Step();
  auto fits = wl::GameObject::FindGameObjectsWithTag("MainCamera");
  ASSERT_EQ(fits.size(), std::size(table));
  // Cameras are matched to rows by index, so this relies on the tag search returning them in the
  // order they were created.
  for (size_t i = 0; i < fits.size(); ++i) {
    auto* fit = fits[i]->GetComponent<Camera相机自适应>();
    EXPECT_NEAR(fit->相机组件->orthographicSize, table[i].size, 1e-4f) << i;
    // The picture is 40 x 20 round the origin, so its right edge is at 20 and its bottom at -10.
    EXPECT_EQ(fit->maxX, 20);
    EXPECT_EQ(fit->minY, -10);
  }
}

TEST_F(CameraHelpersTest, PendingMovesStopAtThePictureEdges) {
  Camera相机自适应* fit = nullptr;
  {
    wl::ConstructionScope scope;
    fit = CameraObject()->AddComponent<Camera相机自适应>();
    fit->自适应对象 = Picture(40, 20);
    fit->自适应类型 = Camera相机自适应::ControlType::OriginCameraSize保持相机缩放;
  }
  Step();
  // Far more frames than the trip takes: the centre has about 10.6 units to go in x, at up to 0.3
  // a frame.
  for (int i = 0; i < 200; ++i) {
    fit->MoveX水平位移(1);
    fit->MoveY上下位移(-1);
    Step();
  }
  wl::Vec3 p = fit->transform().position();
  // The last step starts inside the picture less the offsets and may end up to 0.3 past it.
  EXPECT_GE(p.x + 5 * kAspect, 20 - 0.5f - 1e-3f);
  EXPECT_LT(p.x + 5 * kAspect, 20 - 0.5f + 0.3f);
  EXPECT_LE(p.y - 5, -10 + 0.5f + 1e-3f);
  EXPECT_GT(p.y - 5, -10 + 0.5f - 0.3f);
  // A pending move is used up by the frame that handles it, so nothing carries over into the drag
  // below.
  EXPECT_EQ(fit->moveX, 0);
  fit->change视角移动({1, 0});  // a drag to the right moves the view left
  Step();
  EXPECT_NEAR(fit->transform().position().x, p.x - 0.3f, 1e-4f);
}

TEST_F(CameraHelpersTest, DraggingMovesTheViewAgainstThePointerFasterTheFartherItIsFromThePress) {
  Camera相机自适应* fit = nullptr;
  {
    wl::ConstructionScope scope;
    fit = CameraObject()->AddComponent<Camera相机自适应>();
    // Large enough that the picture's edges cannot stop the drag.
    fit->自适应对象 = Picture(400, 200);
    fit->自适应类型 = Camera相机自适应::ControlType::OriginCameraSize保持相机缩放;
    fit->is开启视角移动 = true;
  }
  // The pointer is placed a frame before the press, so that the drag is measured from the middle
  // of the screen.
  PointerMove({960, 540});
  Step();
  PointerButton(0, true);
  Step();
  PointerMove({960 + 192, 540});
  Step();
  float x1 = fit->transform().position().x;
  EXPECT_NEAR(x1, -0.1f * 0.3f, 1e-4f);  // a tenth of the screen, times the drag speed
  Step();
  // The pointer has not moved, yet the same shift is added again, because the distance is still
  // taken from the press point: -0.03, then -0.06.
  EXPECT_NEAR(fit->transform().position().x, 2 * x1, 1e-4f);  // the press point does not follow
  PointerButton(0, false);
  Step();
  float released = fit->transform().position().x;
  Step();
  EXPECT_EQ(fit->transform().position().x, released);
}

TEST_F(CameraHelpersTest, RotationTurnsFortyFiveDegreesInTwelveFixedStepsOneTurnAtATime) {
  wl::GameObject* player = wl::GameObject::Create("Player");
  player->SetTag("Player");
  player->transform().SetPosition({4, 2, 0});
  wl::GameObject* g = CameraObject();
  auto* rotating = g->AddComponent<RotatingCamera>();
  Step();
  // The camera takes the player's x and y and keeps its own z.
  EXPECT_EQ(g->transform().position(), wl::Vec3(4, 2, -10));

  PressKey(wl::Key::Q);
  Step();
  EXPECT_TRUE(rotating->isRotating);
  ReleaseKey(wl::Key::Q);
  Step();
  // This press must be ignored. Were it queued or added, the turn would end at -90 instead of -45.
  PressKey(wl::Key::Q);  // while still turning
  Step();
  // Counting starts after the turn has begun, so the check can give just an upper bound of 12
  // steps.
  const uint64_t start = wl::Time::fixedStepCount();
  while (rotating->isRotating) Step();
  EXPECT_LE(wl::Time::fixedStepCount() - start, 12u);
  EXPECT_NEAR(Angle(*g), -45, 1e-3f);
  ReleaseKey(wl::Key::Q);
  Step();
  PressKey(wl::Key::E);
  Step();
  while (rotating->isRotating) Step();
  EXPECT_NEAR(Angle(*g), 0, 1e-3f);
}

TEST_F(CameraHelpersTest, FacingChildrenTakeTheMainCameraRotation) {
  wl::GameObject* camera = CameraObject();
  // The children must reach 30 in world space although their parent is turned to -80, so copying
  // the angle into their local rotation would fail.
  camera->transform().SetEulerAngles({0, 0, 30});
  wl::GameObject* holder = wl::GameObject::Create("holder");
  holder->transform().SetEulerAngles({0, 0, -80});
  wl::GameObject* a = wl::GameObject::Create("a", holder);
  wl::GameObject* b = wl::GameObject::Create("b", holder);
  wl::GameObject* grandchild = wl::GameObject::Create("c", a);
  grandchild->transform().SetLocalEulerAngles({0, 0, 10});
  holder->AddComponent<FacingCamera>();
  Step();
  EXPECT_NEAR(Angle(*a), 30, 1e-3f);
  EXPECT_NEAR(Angle(*b), 30, 1e-3f);
  // The grandchild keeps its local 10 degrees on top of its parent's 30.
  EXPECT_NEAR(Angle(*grandchild), 40, 1e-3f);  // only direct children are set
  EXPECT_NEAR(Angle(*holder), -80, 1e-3f);
}

TEST_F(CameraHelpersTest, TheMainCameraRectangleAndItsRandomPoints) {
  wl::GameObject* camera = CameraObject();
  camera->transform().SetPosition({10, -4, -10});
  auto& mgr = CameraMgr主相机管理器::GetInstance();
  // The rectangle is refreshed by hand after the camera was moved. At size 5 it reaches 5 up and
  // down from (10, -4), and 5 times the aspect to each side.
  mgr.Update更新相机范围();
  EXPECT_NEAR(mgr.Xmin, 10 - 5 * kAspect, 1e-3f);
  EXPECT_NEAR(mgr.Xmax, 10 + 5 * kAspect, 1e-3f);
  EXPECT_NEAR(mgr.Ymin, -9, 1e-3f);
  EXPECT_NEAR(mgr.Ymax, 1, 1e-3f);
  EXPECT_NEAR(mgr.midX, 10, 1e-3f);
  for (int i = 0; i < 200; ++i) {
    wl::Vec3 in = mgr.Get范围内随机点();
    EXPECT_TRUE(in.x >= mgr.Xmin && in.x <= mgr.Xmax && in.y >= mgr.Ymin && in.y <= mgr.Ymax);
    wl::Vec3 out = mgr.Get范围外随机点(2);
    // The comparisons are strict, so a point exactly on the border counts as outside. Such points
    // must also stay within the margin of 2 passed above.
    bool inside = out.x > mgr.Xmin && out.x < mgr.Xmax && out.y > mgr.Ymin && out.y < mgr.Ymax;
    bool nearby = out.x >= mgr.Xmin - 2 && out.x <= mgr.Xmax + 2 && out.y >= mgr.Ymin - 2 && out.y <= mgr.Ymax + 2;
    EXPECT_FALSE(inside);
    EXPECT_TRUE(nearby);
  }
}

}  // namespace
