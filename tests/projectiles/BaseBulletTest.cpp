/*
 * Flies bullets through the movement modes of BaseBullet_基类 and compares their positions, frame by
 * frame or at the end of the flight, with paths worked out by hand. A test makes a bullet at a
 * place and heading, picks a mode, calls Init初始化导入数据 with target, direction and speed, and then
 * lets Step run the frames. The mode has to be set before Init, because Init starts the motion;
 * the fixed-mode kinds put in their own there. Some tests move the target after Init, which shows
 * that a mode aims at the launch position and does not follow.
 */
#include "projectiles/BaseBullet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/PlayerManger.h"
#include "core/PoolMgr.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "projectiles/FixedModeBullet.h"
#include "tests/projectiles/ProjectileFixture.h"

namespace {

using projectile_test::ProjectileFixture;
using Mode = BaseBullet_基类::E_Move移动方式;
// Expected step lengths are speed times this, so it has to equal the frame time that Step
// advances.
constexpr float kDt = 1 / 60.f;

class BaseBulletTest : public ProjectileFixture {};

// The steps of a track, ignoring frames without movement.
std::vector<wl::Vec2> Steps(wl::Vec3 start, const std::vector<wl::Vec3>& track) {
  std::vector<wl::Vec2> out;
  wl::Vec3 last = start;
  for (wl::Vec3 p : track) {
    wl::Vec2 d = (p - last).xy();
    // Dropping still frames keeps index k equal to the number of moves made before, which the
    // accelerating speed formulas rely on.
    if (d.Magnitude() > 1e-6f) out.push_back(d);
    last = p;
  }
  return out;
}

TEST_F(BaseBulletTest, FanProjectilesFlyAlongTheirOwnTurnAcceleratingFromTwiceTheirSpeed) {
  const float angles[] = {-15, 0, 15};
  std::vector<BulletFir火球*> fan;
  for (float a : angles) fan.push_back(Make<BulletFir火球>({0, 0, 0}, a));
  // All three get the same direction along +x, so flying at -15 or 15 degrees can only come from
  // the heading given to Make.
  for (auto* b : fan) b->Init初始化导入数据(nullptr, {1, 0, 0}, 4.5f);
  std::vector<std::vector<wl::Vec3>> tracks(fan.size());
  for (int f = 0; f < 20; ++f) {
    Step();
    for (size_t i = 0; i < fan.size(); ++i) tracks[i].push_back(fan[i]->transform().position());
  }
  for (size_t i = 0; i < fan.size(); ++i) {
    SCOPED_TRACE(angles[i]);
    auto steps = Steps({0, 0, 0}, tracks[i]);
    // Without this check a bullet that never moved would give no steps and the loop below would
    // pass without testing anything.
    ASSERT_GE(steps.size(), 3u);
    for (size_t k = 0; k < steps.size(); ++k) {
      EXPECT_NEAR(AngleOf(steps[k]), angles[i], 1e-3f);
      // The speed grows by 0.1 per move: the first step is (9 + 0.1) / 60 = 0.1517 units, the
      // second 9.2 / 60 = 0.1533.
      EXPECT_NEAR(steps[k].Magnitude(), (4.5f * 2 + 0.1f * (k + 1)) * kDt, 1e-4f);
    }
  }
}

TEST_F(BaseBulletTest, AllFanKindsFixTheirModeWhateverTheTemplateSaid) {
  struct Case {
    BaseBullet_基类* bullet;
    Mode expected;
  };
  const Case cases[] = {
      {Make<BulletFir暗器飞刀>({}), Mode::Move直接朝向_散射方向移动},
      {Make<BulletFir火球>({}), Mode::Move直接朝向_散射方向移动},
      {Make<BulletFir飓风特效>({}), Mode::Move直接朝向_散射方向移动},
      {Make<FX飓风1001>({}), Mode::Move直接朝向目标位置移动},
      {Make<FX飞来骨飞刀>({}), Mode::Move来回飞镖移动},
  };
  wl::GameObject* target = Point({3, 0, 0});
  for (const Case& c : cases) {
    // Null is put in first, so the expected mode can only have come from Init.
    c.bullet->E_Move = Mode::Null;
    c.bullet->Init初始化导入数据(target, {1, 0, 0}, 6);
    EXPECT_EQ(c.bullet->E_Move, c.expected);
    EXPECT_EQ(c.bullet->moveSpeed, 6);
  }
}

TEST_F(BaseBulletTest, FacingTurnsOnlyWhenTheFlagIsSet) {
  struct Case {
    bool flag;
    wl::Vec3 dir;
    float heading;
  };
  // With the flag set the heading is the angle of dir in the plane: (-1, -1) gives -135, and (2,
  // 0, 5) gives 0 because z does not count. With it clear the 30 degrees from Make stay.
  const Case cases[] = {
      {true, {0, 1, 0}, 90}, {true, {-1, -1, 0}, -135}, {true, {2, 0, 5}, 0}, {false, {0, 1, 0}, 30}, {false, {-1, 0, 0}, 30},
  };
  for (const Case& c : cases) {
    auto* b = Make<Bullet急速弓箭>({}, 30);
    b->is是否Y轴朝向目标向量 = c.flag;
    b->Init初始化导入数据(nullptr, c.dir, 5);
    EXPECT_NEAR(HeadingOf(b->gameObject()), c.heading, 1e-3f) << c.flag;
  }
}

TEST_F(BaseBulletTest, BoomerangGoesOutFiveAndAHalfUnitsWhateverItsSpeedThenComesBackToTheMovedFiringPoint) {
  wl::GameObject* player = Point({0, 0, 0}, "Player");
  auto* manager = player->AddComponent<PlayerManger>();
  wl::GameObject* firpos = Point({0, 0, 0}, "Firpos");
  // Init gets no target below, so the place to return to has to come from this manager's Firpos.
  manager->Firpos = firpos;
  // The length is 1 (0.36 + 0.64), so the dot product with dir below is the distance flown along
  // the line and the cross product is the distance off it.
  const wl::Vec3 dir = wl::Vec3(0.6f, 0.8f, 0);
  for (float speed : {1.0f, 6.0f, 20.0f}) {
    SCOPED_TRACE(speed);
    // The previous speed's round left the firing point at (3, -1), so it goes back to the origin
    // before the next launch.
    firpos->transform().SetPosition({0, 0, 0});
    auto* b = Make<FX飞来骨飞刀>({0, 0, 0});
    b->Init初始化导入数据(nullptr, dir, speed);
    float farthest = 0;
    // Sixty frames are the one second of the outward flight.
    for (int f = 0; f < 60; ++f) {
      Step();
      wl::Vec3 p = b->transform().position();
      farthest = std::max(farthest, p.x * dir.x + p.y * dir.y);
      EXPECT_NEAR(p.x * dir.y - p.y * dir.x, 0, 1e-4f);  // stays on its line on the way out
    }
    // 6 - t integrated over the first second; frame steps shave a little off.
    EXPECT_NEAR(farthest, 5.5f, 0.02f);
    firpos->transform().SetPosition({3, -1, 0});  // the player walked on
    int frames = 0;
    // The frame cap ends the loop if the boomerang does not return; the assertion after it tells
    // the two endings apart.
    while (b->gameObject().activeInHierarchy() && frames < 600) {
      Step();
      ++frames;
    }
    ASSERT_FALSE(b->gameObject().activeInHierarchy());
    EXPECT_LT(frames, 120);  // back faster than it went
    // The bullet is switched off in the pool, not destroyed, so its last position can still be
    // read.
    EXPECT_LT(BulletMotion::PlaneDistance(b->transform().position(), firpos->transform().position()), 0.5f);
  }
}

TEST_F(BaseBulletTest, StraightToAPointStopsNearWhereTheTargetStoodAtLaunch) {
  struct Case {
    wl::Vec3 target;
    float speed;
  };
  // The last target is 0.05 away, already inside the 0.1 arrival distance, so the bullet must
  // count as arrived without overshooting.
  const Case cases[] = {{{3, 0, 0}, 5}, {{-2, 4, 0}, 2}, {{0.05f, 0, 0}, 5}};
  for (const Case& c : cases) {
    wl::GameObject* target = Point(c.target);
    auto* b = Make<FX飓风1001>({0, 0, 0});
    b->Init初始化导入数据(target, {}, c.speed);
    target->transform().SetPosition(c.target + wl::Vec3(4, 4, 0));  // runs off after the launch
    // Five seconds are ample: the longest way, 4.47 units at speed 2, takes under 2.3 s even
    // without any speeding up.
    Step(60 * 5);
    wl::Vec3 end = b->transform().position();
    EXPECT_LE(wl::Vec3::Distance(end, c.target), 0.1f);
    Step(30);
    EXPECT_EQ(b->transform().position(), end);  // it stays once arrived
  }
}

TEST_F(BaseBulletTest, ParabolaPointTable) {
  struct Case {
    wl::Vec3 start, end;
    float t, heigh;
    wl::Vec3 expected;
  };
  // The curve is a quadratic Bezier whose control point lies heigh times the chord length above
  // the middle. For the vertical chord of 4 with heigh 0.5 the control point is at y = 2 + 2 = 4,
  // and halfway the curve is at 0.5 x 4 + 0.25 x 4 = 3.
  const Case cases[] = {
      {{0, 0, 0}, {2, 0, 0}, 0.5f, 0.3f, {1, 0.3f, 0}},      // control point 0.6 above the middle
      {{0, 0, 0}, {2, 0, 0}, 0, 0.3f, {0, 0, 0}},
      {{0, 0, 0}, {2, 0, 0}, 1, 0.3f, {2, 0, 0}},
      {{0, 0, 0}, {0, 4, 0}, 0.5f, 0.5f, {0, 3, 0}},         // lift is always along +y
      {{1, 1, 0}, {5, 1, 0}, 0.25f, 0.5f, {2, 1 + 0.75f, 0}},  // 2(0.75)(0.25) of a 2-unit rise
  };
  for (const Case& c : cases) {
    wl::Vec3 p = BaseBullet_基类::GetParabola获得抛物线点(c.start, c.end, c.t, c.heigh);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
  }
}

TEST_F(BaseBulletTest, ArcHeightFollowsTheChordLengthWithinItsClamp) {
  struct Case {
    float chord;
    float peak;  // chord x clamp(chord x 0.15, 0.1, 0.5) / 2, above the middle
  };
  // Chord 3 gives a factor of 0.45 and a peak of 3 x 0.45 / 2 = 0.675. Chord 6 would give 0.9, is
  // clamped to 0.5 and peaks at 1.5.
  const Case cases[] = {{2, 0.3f}, {3, 0.675f}, {6, 1.5f}, {10, 2.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chord);
    wl::GameObject* target = Point({c.chord, 0, 0});
    auto* b = Make<Bullet急速弓箭>({0, 0, 0});
    b->E_Move = Mode::Move抛物线移动;
    b->Init初始化导入数据(target, {}, 8);
    // Starting below the launch height makes the first frame count as a top, so xAtTop is always
    // taken from a real position.
    float top = -1;
    float xAtTop = 0;
    for (int f = 0; f < 60 * 10; ++f) {
      Step();
      wl::Vec3 p = b->transform().position();
      if (p.y > top) {
        top = p.y;
        xAtTop = p.x;
      }
    }
    EXPECT_LE(top, c.peak + 1e-3f);
    EXPECT_GE(top, c.peak - 0.1f);  // each point of the curve is reached within 0.1
    EXPECT_NEAR(xAtTop, c.chord / 2, 0.15f);
    EXPECT_LE(wl::Vec3::Distance(b->transform().position(), {c.chord, 0, 0}), 0.1f);
  }
}

TEST_F(BaseBulletTest, AlongADirectionMovesInWorldAxesWithoutTurningAndSpeedsUp) {
  // The heading of 45 degrees differs from the direction of flight, so movement along the bullet's
  // own axes would show up as a sideways step.
  auto* b = Make<Bullet急速弓箭>({1, 1, 0}, 45);
  b->E_Move = Mode::Move直接朝向方向向量移动;
  b->Init初始化导入数据(nullptr, {0, -1, 0}, 3);
  auto steps = Steps({1, 1, 0}, Track(b->gameObject(), 10));
  ASSERT_GE(steps.size(), 5u);
  for (size_t k = 0; k < steps.size(); ++k) {
    EXPECT_NEAR(steps[k].x, 0, 1e-5f);
    // Speed 3 is doubled and grows by 0.1 per move, so the first step is -6.1 / 60 = -0.1017.
    EXPECT_NEAR(steps[k].y, -(3 * 2 + 0.1f * (k + 1)) * kDt, 1e-4f);
  }
  EXPECT_NEAR(HeadingOf(b->gameObject()), 45, 1e-3f);
}

TEST_F(BaseBulletTest, BackwardCurveNeverFliesRight) {
  struct Case {
    wl::Vec3 D;
    wl::Vec2 expected;  // travel per second at speed 1
  };
  // A direction with positive x is reversed as a whole, not just in x: (1, 0.5) becomes (-1,
  // -0.5). Directions with x of zero or less are kept as they are.
  const Case cases[] = {{{1, 0.5f, 0}, {-1, -0.5f}}, {{-1, 2, 0}, {-1, 2}}, {{0, 1, 0}, {0, 1}}};
  for (const Case& c : cases) {
    auto* b = Make<Bullet急速弓箭>({0, 0, 0});
    b->E_Move = Mode::Move反曲线移动移动;
    b->Init初始化导入数据(nullptr, c.D, 2);
    // The start is read after Init, so a move made inside Init would not be added to the first
    // step.
    wl::Vec3 from = b->transform().position();
    auto steps = Steps(from, Track(b->gameObject(), 10));
    // Ten frames must give exactly ten moves, and the equal lengths checked below show that this
    // mode does not speed up.
    ASSERT_EQ(steps.size(), 10u);
    for (wl::Vec2 step : steps) {
      EXPECT_NEAR(step.x, c.expected.x * 2 * kDt, 1e-5f);
      EXPECT_NEAR(step.y, c.expected.y * 2 * kDt, 1e-5f);
    }
  }
}

TEST_F(BaseBulletTest, HomingTurnsTowardTheTargetByHalfOverTheDistance) {
  struct Case {
    wl::Vec3 target;
    float heading;  // after the first turn, from 0
  };
  // The turn covers 0.5 / distance of the angle to the target, at most all of it. At (0, 2) that
  // is 0.25 of 90 = 22.5 degrees; at (0, -0.25) the fraction would be 2 and is held at 1, giving
  // the full -90.
  const Case cases[] = {{{0, 1, 0}, 45}, {{0, 2, 0}, 22.5f}, {{0, -0.25f, 0}, -90}, {{-1, 0, 0}, 90}};
  for (const Case& c : cases) {
    Step();  // a frame time for the first move
    auto* b = Make<Bullet急速弓箭>({0, 0, 0});
    b->E_Move = Mode::MoveSlerp球形插值移动;
    // Speed 0 keeps the distance fixed, and as no frame runs before the check, the heading read is
    // the turn made within Init.
    b->Init初始化导入数据(Point(c.target), {}, 0);
    // Magnitudes are compared because a target straight behind, 180 degrees away, may be turned to
    // from either side.
    EXPECT_NEAR(std::fabs(HeadingOf(b->gameObject())), std::fabs(c.heading), 1e-2f) << c.target.x << "," << c.target.y;
  }
}

TEST_F(BaseBulletTest, HomingReachesAStillTargetAndWaitsWhileThereIsNone) {
  wl::GameObject* target = Point({4, 3, 0});
  auto* b = Make<Bullet急速弓箭>({0, 0, 0});
  b->E_Move = Mode::MoveSlerp球形插值移动;
  b->Init初始化导入数据(target, {}, 5);
  // The smallest distance is tracked, not the last one, since the bullet may fly past its target
  // before the frames are over.
  float closest = 100;
  for (int f = 0; f < 120; ++f) {
    Step();
    closest = std::min(closest, wl::Vec3::Distance(b->transform().position(), target->transform().position()));
  }
  EXPECT_LT(closest, 0.2f);

  wl::Destroy(target);
  // One frame lets the destruction take effect before the resting position is read.
  Step();
  wl::Vec3 still = b->transform().position();
  Step(10);
  EXPECT_EQ(b->transform().position(), still);
}

TEST_F(BaseBulletTest, SpiralKeepsSixtyFiveDegreesOffTheTargetAndClosesIn) {
  wl::GameObject* target = Point({0, 3, 0});
  auto* b = Make<Bullet急速弓箭>({0, 0, 0});
  b->E_Move = Mode::Move螺旋移动移动;
  b->Init初始化导入数据(target, {}, 3);
  float start = 3;
  for (int f = 0; f < 30; ++f) {
    // The position is taken before the step, because the bullet aims from there and direction目标方向
    // holds the vector from that point.
    wl::Vec3 before = b->transform().position();
    Step();
    wl::Vec3 step = b->transform().position() - before;
    wl::Vec3 toTarget = target->transform().position() - before;
    float between = AngleOf(step.xy()) - AngleOf(toTarget.xy());
    // The remainder folds the difference into -180 to 180, so angles of -170 and 125, which differ
    // by -295, still count as 65.
    EXPECT_NEAR(std::remainder(between, 360.0f), 65, 0.5f);
    EXPECT_NEAR(b->direction目标方向.x, toTarget.x, 1e-5f);  // the vector of this frame's step
    EXPECT_NEAR(b->direction目标方向.y, toTarget.y, 1e-5f);
  }
  // The cosine of 65 degrees is about 0.42, so a step still shortens the distance by roughly 0.42
  // of its length.
  EXPECT_LT(wl::Vec3::Distance(b->transform().position(), target->transform().position()), start);
}

TEST_F(BaseBulletTest, CurveEndsAtTheTargetsLaunchPosition) {
  for (wl::Vec3 end : {wl::Vec3(4, 0, 0), wl::Vec3(-3, 2, 0)}) {
    wl::GameObject* target = Point(end);
    auto* b = Make<Bullet急速弓箭>({0, 0, 0});
    b->E_Move = Mode::MoveBeizer贝塞尔曲线移动;
    b->Init初始化导入数据(target, {}, 20);
    // Moving the target after launch shows that the end of the curve was fixed in Init.
    target->transform().SetPosition(end + wl::Vec3(5, 5, 0));
    Step(60 * 6);
    EXPECT_LE(wl::Vec3::Distance(b->transform().position(), end), 0.1f);
  }
}

TEST_F(BaseBulletTest, TargetlessWaveModesAndNullDoNotMove) {
  for (Mode m : {Mode::Move浪形移动移动, Mode::Move绚丽烟花移动, Mode::Move到目标正上方移动, Mode::Null}) {
    auto* b = Make<Bullet急速弓箭>({1, 2, 0});
    b->E_Move = m;
    // A direction and a speed are given on purpose: neither may move the bullet when its mode
    // lacks a target or is Null.
    b->Init初始化导入数据(nullptr, {1, 0, 0}, 5);
    Step(20);
    EXPECT_EQ(b->transform().position(), wl::Vec3(1, 2, 0)) << static_cast<int>(m);
  }
}

TEST_F(BaseBulletTest, WaveTurnsByTheSineOfTheClockWhileFlyingForward) {
  // The bullet covers only 20 x 2 / 60 = 0.67 units here, so it stays far from a target 50 away
  // and arrival cannot disturb the turns.
  wl::GameObject* target = Point({50, 0, 0});
  auto* b = Make<Bullet急速弓箭>({0, 0, 0});
  b->E_Move = Mode::Move浪形移动移动;
  b->Init初始化导入数据(target, {}, 2);
  for (int f = 0; f < 20; ++f) {
    float before = HeadingOf(b->gameObject());
    wl::Vec3 p = b->transform().position();
    Step();
    float turned = std::remainder(HeadingOf(b->gameObject()) - before, 360.0f);
    // The clock is read after Step, so it shows the time of the frame that made the turn. At 0.5 s
    // that is sin(0.5) x 5 = 2.4 degrees.
    EXPECT_NEAR(turned, std::sin(wl::Time::time()) * 5, 1e-2f);
    EXPECT_NEAR(wl::Vec3::Distance(p, b->transform().position()), 2 * kDt, 1e-4f);
  }
}

TEST_F(BaseBulletTest, ReturningToThePoolStopsTheMotion) {
  auto* b = Make<BulletFir火球>({0, 0, 0});
  b->Init初始化导入数据(nullptr, {1, 0, 0}, 5);
  Step(5);
  PoolMgr::GetInstance().PushObject(&b->gameObject());
  wl::GameObject* again = nullptr;
  PoolMgr::GetInstance().GetObj_Load委托异步加载("bullet", [&](wl::GameObject* g) { again = g; });
  // The pool must hand out the same object, or the check below would watch a bullet that never
  // flew.
  ASSERT_EQ(again, &b->gameObject());
  wl::Vec3 p = again->transform().position();
  // Init is not called again, so any movement now would come from the flight before the return.
  Step(10);
  EXPECT_EQ(again->transform().position(), p);
}

}  // namespace
