// Walking, the dash and its cooldown, chained jumps, the stand trigger, facing and the circles.
#include <cmath>

#include "combat/Dash.h"
#include "combat/Shadow.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Texture.h"
#include "tests/combat/CombatFixture.h"
#include "tests/support/game/GameTest.h"

namespace combat_test {
namespace {

// Drives the player with published events, keys and pointer buttons, steps the game frame by
// frame, and reads the outcome from the display component, the rigidbody and the afterimages under
// the pool root. Dash and jump presses act during a step, so their results are checked after one.
// Save values that the player takes while it is being made, such as the cooldown and pickup
// bonuses, are written before MakePlayer. Waits are bounded by a frame limit, so a state that
// never comes fails the test instead of hanging it.
class PlayerMovementTest : public CombatFixture {
 protected:
  void Publish(std::string_view name) { EventCenter事件监听::GetInstance().EventTrigger事件触发<>(name); }
  // The vector stays in force until another is sent: the dash test sends {1, 0} once and still
  // walks right after the dash. Stopping therefore takes an explicit {0, 0}.
  void Joystick(wl::Vec2 v) {
    EventCenter事件监听::GetInstance().EventTrigger事件触发<wl::Vec2>(EventName::PlayerMove_by移动摇杆移动方法, v);
  }
  // The event carries no value, so the flag has to be in the save before it is published.
  void KeyboardMode() {
    Save().is键盘控制 = true;
    Publish(EventName::切换键盘控制);
  }
  // One frame in which the key (or mouse button) goes down; it comes up on the next frame.
  void TapKey(wl::Key key) {
    PressKey(key);
    Step();
    ReleaseKey(key);
  }
  void RightClick() {
    PointerButton(1, true);
    Step();
    PointerButton(1, false);
  }
  // The root carries the walking position and the body is lifted above it, so the difference is
  // the jump height alone, wherever the player has walked.
  float BodyHeight() const {
    return Display().BodySpr玩家身体部分->transform().position().y - player->transform().position().y;
  }
  // An absent pool root counts as no afterimages. Those handed back to the pool drop out of the
  // count, which the zero at the end of the dash test depends on.
  static int Afterimages() {
    wl::GameObject* pool = PoolMgr::GetInstance().poolObj缓存池的父物体.get();
    return pool ? static_cast<int>(pool->GetComponentsInChildren<Dash残影预制体>().size()) : 0;
  }
  // Steps until the predicate holds (at most `limit` frames); the frames taken.
  template <class F>
  static int StepUntil(F done, int limit) {
    // The predicate is tested before the first step, so a state that already holds takes 0 frames.
    // A result equal to the limit usually means that it never held, so callers check the state
    // again or compare with the limit.
    int n = 0;
    while (!done() && n < limit) {
      Step();
      ++n;
    }
    return n;
  }
  // Afterimages made on the frame just run.
  static int NewAfterimages() {
    // Each afterimage keeps the time at which it started. Exact float comparison works because the
    // clock does not move between the frame and this call.
    wl::GameObject* pool = PoolMgr::GetInstance().poolObj缓存池的父物体.get();
    int n = 0;
    if (pool)
      for (auto* ghost : pool->GetComponentsInChildren<Dash残影预制体>()) n += ghost->Start初始时间 == wl::Time::time();
    return n;
  }
};

TEST_F(PlayerMovementTest, DashCooldownTakesTheSavedBonus) {
  // Pairs of bonus and expected cooldown in seconds. A bonus of 0 leaves 1 s, 0.15 takes off
  // 0.007725, 100 brings it down no further than 0.5, and a negative bonus lengthens it.
  const std::pair<float, float> cases[] = {{0.15f, 0.992275f}, {0, 1}, {100, 0.5f}, {-200, 5.65f}};
  for (auto [bonus, cooldown] : cases) {
    // The bonus is taken when the player is made, so each case needs a fresh game and the save
    // written before MakePlayer.
    Restart();
    Save().cs冲刺冷却加成 = bonus;
    MakePlayer();
    EXPECT_NEAR(Display().dashCD冲刺CD, cooldown, 1e-6f) << bonus;
  }
}

TEST_F(PlayerMovementTest, ADashLastsHalfASecondAndLeavesOneAfterimagePerFrame) {
  MakePlayer();
  Joystick({1, 0});
  Publish(EventName::玩家点击冲刺按钮);
  int frames = 0;
  // The press is acted on inside the first step, so the dashing flag is still false here and a
  // plain while loop would never start.
  do {
    Step();
    ++frames;
    // Checked before the dashing flag, so the frame in which the dash ends must leave an
    // afterimage too. The speed below is checked only while the dash is still on.
    ASSERT_EQ(NewAfterimages(), 1) << frames;
    if (Display().is冲刺中) {
      EXPECT_FLOAT_EQ(player->GetComponent<wl::Rigidbody2D>()->velocity.x, Display().DashSpeed冲刺速度);
    }
  } while (Display().is冲刺中 && frames < 600);
  // The dash time need not be a whole number of frames, hence the tolerance of one.
  EXPECT_NEAR(frames, Display().dashTime冲刺作用时间 / kDt, 1.0f);
  EXPECT_FALSE(Display().is玩家点击冲刺按钮);
  EXPECT_FLOAT_EQ(Display().timer冲刺计时器, Display().dashCD冲刺CD);
  // After the dash the joystick moves the player again, and no afterimage is made.
  Step();
  EXPECT_EQ(NewAfterimages(), 0);
  EXPECT_FLOAT_EQ(player->GetComponent<wl::Rigidbody2D>()->velocity.x, Display().moveSpeed * 1.5f);
  // Afterimages fade and go back to the pool.
  Step(60);
  EXPECT_EQ(Afterimages(), 0);
}

TEST_F(PlayerMovementTest, AReleasedJoystickDashesInPlace) {
  MakePlayer();
  const wl::Vec3 start = player->transform().position();
  // No joystick vector has been sent, so the dash has no direction: the velocity stays zero, yet
  // each of the ten frames still leaves its afterimage.
  Publish(EventName::玩家点击冲刺按钮);
  Step(10);
  EXPECT_TRUE(Display().is冲刺中);
  EXPECT_EQ(player->GetComponent<wl::Rigidbody2D>()->velocity, wl::Vec2{});
  EXPECT_EQ(player->transform().position(), start);
  EXPECT_EQ(Afterimages(), 10);
}

TEST_F(PlayerMovementTest, AButtonPressDuringTheCooldownStartsTheDashWhenItEnds) {
  MakePlayer();
  Publish(EventName::玩家点击冲刺按钮);
  Step();
  const float first = Display().lastTime上次冲刺时间;
  const float ready = first + Display().dashCD冲刺CD;
  // Stops about 0.1 s short of the end of the cooldown, so the next press comes too early to start
  // a dash and has to be remembered.
  StepUntil([&] { return wl::Time::time() >= ready - 0.1f; }, 600);
  Publish(EventName::玩家点击冲刺按钮);
  Step();
  EXPECT_FALSE(Display().is冲刺中);
  StepUntil([&] { return Display().is冲刺中; }, 600);
  ASSERT_TRUE(Display().is冲刺中);
  EXPECT_GE(Display().lastTime上次冲刺时间, ready);
  // The dash must start on the first frame at or after the ready time. The extra hundredth of a
  // frame absorbs float rounding.
  EXPECT_LT(Display().lastTime上次冲刺时间, ready + kDt * 1.01f);
}

TEST_F(PlayerMovementTest, ARightClickDuringTheCooldownIsLost) {
  MakePlayer();
  KeyboardMode();
  RightClick();
  ASSERT_TRUE(Display().is冲刺中);
  const float ready = Display().lastTime上次冲刺时间 + Display().dashCD冲刺CD;
  StepUntil([&] { return wl::Time::time() >= ready - 0.1f; }, 600);
  RightClick();
  // The click came about 0.1 s early, so this runs to roughly 0.2 s past the ready time. A
  // remembered click would have started a half-second dash that would still be running here.
  Step(static_cast<int>(0.3f / kDt));
  EXPECT_FALSE(Display().is冲刺中);
  RightClick();
  EXPECT_TRUE(Display().is冲刺中);
}

TEST_F(PlayerMovementTest, JumpsChainThreeTimesAndAFourthPressWaitsForLanding) {
  MakePlayer();
  auto& d = Display();
  EXPECT_FLOAT_EQ(BodyHeight(), 0);
  for (int jump = 1; jump <= 3; ++jump) {
    Publish(EventName::玩家点击跳跃按钮);
    Step();
    // The count holds the jumps left, so three chained presses take it through 2, 1 and 0.
    EXPECT_EQ(d.jumpNum几段跳, 3 - jump);
    EXPECT_FALSE(d.isJumpButtonON);
    Step(5);
    EXPECT_GT(BodyHeight(), 0);
  }
  Publish(EventName::玩家点击跳跃按钮);
  Step();
  EXPECT_TRUE(d.isJumpButtonON);  // remembered: no jump left in the air
  EXPECT_EQ(d.jumpNum几段跳, 0);
  // Landing refills the count, so its leaving zero is the sign of touching down.
  const int airborne = StepUntil([&] { return d.jumpNum几段跳 != 0; }, 600);
  EXPECT_LT(airborne, 600);
  Step();
  EXPECT_EQ(d.jumpNum几段跳, 2);  // landed with three, then the remembered press used one
  EXPECT_FALSE(d.isJumpButtonON);
  EXPECT_GT(BodyHeight(), 0);
}

TEST_F(PlayerMovementTest, ASingleJumpRisesToItsHeightAndLandsOnTheRoot) {
  MakePlayer();
  auto& d = Display();
  Publish(EventName::玩家点击跳跃按钮);
  float top = 0;
  int frames = 0;
  // The count is already 3 before the first step because the press has not been used yet. The loop
  // must run once before 3 can mean that the player has landed.
  do {
    Step();
    top = std::max(top, BodyHeight());
    ++frames;
  } while (d.jumpNum几段跳 != 3 && frames < 600);
  // The peak can fall between two frames, so the highest sampled point may lie a little under the
  // jump height.
  EXPECT_NEAR(top, d.jumpHeight, 0.1f);
  EXPECT_FLOAT_EQ(BodyHeight(), 0);
  // The shadow is back to its full size on the ground.
  auto* shadow = player->GetComponentInChildren<Shadow脚底影子控制>();
  EXPECT_FLOAT_EQ(shadow->transform().localScale().x, shadow->localScale影子缩放.x);
}

TEST_F(PlayerMovementTest, TheShadowShrinksToHalfAtTheTopOfAJump) {
  MakePlayer();
  auto* shadow = player->GetComponentInChildren<Shadow脚底影子控制>();
  const wl::Vec3 full = shadow->localScale影子缩放;
  Publish(EventName::玩家点击跳跃按钮);
  float smallest = full.x;
  for (int i = 0; i < 40; ++i) {
    Step();
    const float h = BodyHeight();
    const wl::Vec3 s = shadow->transform().localScale();
    // The shadow shrinks in proportion to height and stops at half size. At a quarter of the jump
    // height it is 0.75 of full size; from half the height upwards it stays at 0.5.
    const float expected = std::clamp(full.x - full.x * h / Display().jumpHeight, full.x * 0.5f, full.x);
    EXPECT_NEAR(s.x, expected, 1e-4f) << i;
    EXPECT_FLOAT_EQ(s.z, full.z);
    smallest = std::min(smallest, s.x);
  }
  EXPECT_FLOAT_EQ(smallest, full.x * shadow->shadowSizeFloat);
}

TEST_F(PlayerMovementTest, TheSpaceKeyDiscardsARememberedPress) {
  MakePlayer();
  KeyboardMode();
  auto& d = Display();
  // Uses up the three jumps; the steps between taps let each key come up before it is pressed
  // again.
  for (int i = 0; i < 3; ++i) {
    TapKey(wl::Key::Space);
    Step(4);
  }
  ASSERT_EQ(d.jumpNum几段跳, 0);
  Publish(EventName::玩家点击跳跃按钮);
  TapKey(wl::Key::Space);  // no jump left: nothing, and the press is gone
  EXPECT_FALSE(d.isJumpButtonON);
  EXPECT_EQ(d.jumpNum几段跳, 0);
  // Landing refills the count to 3. The extra frames that follow would let a surviving press take
  // one jump and leave 2.
  StepUntil([&] { return d.jumpNum几段跳 == 3; }, 600);
  Step(3);
  EXPECT_EQ(d.jumpNum几段跳, 3);
}

TEST_F(PlayerMovementTest, StandingStillRaisesTheStandTriggerEvery2561ms) {
  MakePlayer();
  const float start = wl::Time::time();
  // Six seconds hold two intervals of 2.561 s, ending at 2.561 and 5.122 s; the third would end at
  // 7.683 s.
  Step(static_cast<int>(6 / kDt));
  ASSERT_EQ(Count(E_技能触发状态::玩家站立触发), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(raised[i].target, player);
    // Both due times are measured from the start, so lateness of the first trigger must not add up
    // in the second.
    const float due = start + (i + 1) * Player_显示控制器::k站立触发时间;
    EXPECT_GE(raised[i].time + kDt * 0.01f, due - kDt) << i;
    EXPECT_LE(raised[i].time, due + 2 * kDt) << i;
  }
}

TEST_F(PlayerMovementTest, MovingResetsTheStandTimerAndDashingPausesIt) {
  MakePlayer();
  Step(static_cast<int>(2 / kDt));
  Joystick({0, 1});
  Step();
  Joystick({0, 0});
  // Without the reset the count would stand near 4.2 s and the trigger would have fired. With it
  // the count is 2.2 s, still under 2.561 s.
  Step(static_cast<int>(2.2f / kDt));
  EXPECT_EQ(Count(E_技能触发状态::玩家站立触发), 0);  // moving started the count again
  Publish(EventName::玩家点击冲刺按钮);
  Step();
  StepUntil([&] { return !Display().is冲刺中; }, 600);
  EXPECT_EQ(Count(E_技能触发状态::玩家站立触发), 0);  // the dash held the count at 2.2 s
  // The held 2.2 s plus 0.6 s makes 2.8 s, just past one interval, so exactly one trigger is due.
  Step(static_cast<int>(0.6f / kDt));
  EXPECT_EQ(Count(E_技能触发状态::玩家站立触发), 1);
}

TEST_F(PlayerMovementTest, JoystickMovesHalfAgainFasterThanTheKeyboard) {
  MakePlayer();
  auto* rb = player->GetComponent<wl::Rigidbody2D>();
  Joystick({0, 1});
  Step();
  EXPECT_FLOAT_EQ(rb->velocity.y, Display().moveSpeed * 1.5f);
  EXPECT_TRUE(Display().isMove移动状态);
  EXPECT_TRUE(Display().animator->GetBool("isMoveing"));
  EXPECT_GT(player->transform().position().y, 0);
  Joystick({0, 0});
  Step();
  EXPECT_EQ(rb->velocity, wl::Vec2{});
  EXPECT_FALSE(Display().animator->GetBool("isMoveing"));

  KeyboardMode();
  PressKey(wl::Key::D);
  PressKey(wl::Key::W);
  Step();
  // Two keys together keep the overall speed at moveSpeed, so each axis gets it divided by the
  // square root of two: a speed of 4 gives about 2.83 on each. The joystick's factor of 1.5 does
  // not apply.
  const float diagonal = Display().moveSpeed / std::sqrt(2.0f);
  EXPECT_NEAR(rb->velocity.x, diagonal, 1e-5f);
  EXPECT_NEAR(rb->velocity.y, diagonal, 1e-5f);
  EXPECT_EQ(Display().BodySpr玩家身体部分->transform().localScale().x, -1);  // faces the way it walks
}

TEST_F(PlayerMovementTest, KeyboardModeFollowsTheSavedFlagOnItsEvent) {
  MakePlayer();
  EXPECT_FALSE(Display().is键盘操作模式);
  KeyboardMode();
  EXPECT_TRUE(Display().is键盘操作模式);
  Save().is键盘控制 = false;
  Publish(EventName::切换键盘控制);
  EXPECT_FALSE(Display().is键盘操作模式);
}

TEST_F(PlayerMovementTest, FacingMirrorsTheBodyAndTheOverheadAnchor) {
  MakePlayer();
  auto& d = Display();
  struct Case {
    wl::Vec2 direction;
    float scaleX;
  };
  // One player runs through these in order. The sign of x decides, however small: 0.01 turns the
  // player right (-1) and -0.2 turns it left (1). Both directions with x at 0 expect the facing of
  // the case before them.
  const Case cases[] = {{{1, 0}, -1}, {{0, 5}, -1}, {{-0.2f, 3}, 1}, {{0, -1}, 1}, {{0.01f, 0}, -1}};
  for (const auto& c : cases) {
    d.LookAt玩家朝向目标(c.direction);
    EXPECT_EQ(d.BodySpr玩家身体部分->transform().localScale(), (wl::Vec3{c.scaleX, 1, 1})) << c.direction.x;
    EXPECT_EQ(d.Top头顶PZpos->transform().localScale(), (wl::Vec3{c.scaleX, 1, 1})) << c.direction.x;
  }
}

TEST_F(PlayerMovementTest, AfterimagesTakeTheFacingAndCopyThePictureWhenAsked) {
  MakePlayer();
  Joystick({1, 0});
  Publish(EventName::玩家点击冲刺按钮);
  Step();
  wl::GameObject* pool = PoolMgr::GetInstance().poolObj缓存池的父物体.get();
  ASSERT_TRUE(pool);
  auto ghosts = pool->GetComponentsInChildren<Dash残影预制体>();
  ASSERT_EQ(ghosts.size(), 1u);
  Dash残影预制体* ghost = ghosts[0];
  auto* picture = ghost->GetComponent<wl::SpriteRenderer>();
  const auto body = Display().BodySpr玩家身体部分->GetComponent<wl::SpriteRenderer>();
  EXPECT_EQ(picture->sprite, wl::Resources::TryLoad<wl::Texture>("美术资源/FX/残影冲刺"));  // its own picture
  EXPECT_TRUE(picture->flipX);  // the player faces right (mirrored art)
  EXPECT_EQ(ghost->transform().localScale(), player->transform().localScale() * 0.5f);
  EXPECT_EQ(ghost->transform().position(), player->transform().position());

  // Asked to copy, a reused afterimage takes the hero's current picture.
  ghost->is是否采集玩家spr = true;
  for (float x : {1.0f, -1.0f}) {
    // The dash is still running, so the next frame needs an afterimage and takes this one back
    // from the pool. The pointer stays good because the object is reused, and the activity check
    // below confirms it.
    PoolMgr::GetInstance().PushObject(&ghost->gameObject());
    Joystick({x, 0});
    Step();
    ASSERT_TRUE(ghost->gameObject().activeInHierarchy()) << x;
    EXPECT_EQ(picture->sprite, body->sprite) << x;
    EXPECT_EQ(picture->flipX, x > 0) << x;
  }
}

TEST_F(PlayerMovementTest, AfterimagesFadeOnEveryFixedStep) {
  MakePlayer();
  Publish(EventName::玩家点击冲刺按钮);
  Step();
  Dash残影预制体* ghost = PoolMgr::GetInstance().poolObj缓存池的父物体->GetComponentsInChildren<Dash残影预制体>()[0];
  // Fixed steps need not match frames one to one, so the number taken is read from the clock
  // instead of being assumed to be 3.
  const uint64_t steps = wl::Time::fixedStepCount();
  const float alpha = ghost->alpha;
  Step(3);
  const auto taken = static_cast<int>(wl::Time::fixedStepCount() - steps);
  // With no fixed step the power would be 1 and the fade check would pass without any fading.
  ASSERT_GT(taken, 0);
  // The alpha is multiplied by the factor once per fixed step: a factor of 0.9 over two steps
  // would leave 0.81 of it.
  EXPECT_NEAR(ghost->alpha, alpha * std::pow(ghost->alpha透明系数, taken), 1e-5f);
  EXPECT_EQ(ghost->GetComponent<wl::SpriteRenderer>()->color, wl::Color(0.5f, 0.5f, 1, ghost->alpha));
}

TEST_F(PlayerMovementTest, MoveSpeedIsClamped) {
  MakePlayer();
  // Speeds are held between 1.5 and 10: 0.5 and -3 both become 1.5, 20 becomes 10, and 4 passes
  // through.
  const std::pair<float, float> cases[] = {{0.5f, 1.5f}, {20, 10}, {4, 4}, {-3, 1.5f}};
  for (auto [given, kept] : cases) {
    EventCenter事件监听::GetInstance().EventTrigger事件触发<float>(EventName::更新移动速度, given);
    EXPECT_FLOAT_EQ(Display().moveSpeed, kept) << given;
  }
}

TEST_F(PlayerMovementTest, AttackRangeCircleScalesByWeaponKind) {
  MakePlayer();
  struct Case {
    int kind;
    float bonus, scale;
  };
  // Other kinds leave the circle as the case before set it.
  const Case cases[] = {{1001, 0, 0.45f},  {1002, 500, 1.35f}, {1003, 3000, 2.05f}, {0, 800, 2.05f},
                        {1001, -50, 0.45f}, {1004, 100, 0.45f}};
  // The order matters because the cases share one circle: kind 0 expects the 2.05 left by 1003,
  // and 1004 the 0.45 left by 1001.
  for (const auto& c : cases) {
    EventCenter事件监听::GetInstance().EventTrigger事件触发<int, float>(EventName::更新攻击范围, c.kind, c.bonus);
    EXPECT_EQ(Display().FW攻击范围->transform().localScale(), (wl::Vec3{c.scale, c.scale, 0})) << c.kind;
  }
}

TEST_F(PlayerMovementTest, PickupCircleTakesTheSavedBonus) {
  // A bonus of 2 gives 2.1, but 50 gives only 10.1, and with no bonus a circle of 0.2 remains.
  const std::pair<float, float> cases[] = {{0, 0.2f}, {2, 2.1f}, {50, 10.1f}};
  for (auto [bonus, scale] : cases) {
    Restart();
    Save().Buff_拾取范围 = bonus;
    MakePlayer();
    EXPECT_EQ(Display().FW拾取范围->transform().localScale(), (wl::Vec3{scale, scale, scale})) << bonus;
    EXPECT_TRUE(Display().FW拾取范围->gameObject().CompareTag("Player拾取范围"));
  }
}

TEST_F(PlayerMovementTest, IndicatorKeepsItsDistanceAndPointsAway) {
  MakePlayer();
  auto& d = Display();
  // With an offset of zero the distance check below would pass even for an indicator stuck at the
  // centre.
  ASSERT_GT(d.dir攻击指示器初始偏移, 0);
  const wl::Vec3 centre = d.FW攻击范围->transform().position();
  // The vectors have different lengths (3, 2 and about 1.41), so an indicator that moved out by
  // the length of the aim would fail.
  for (wl::Vec3 dir : {wl::Vec3{3, 0, 0}, wl::Vec3{0, -2, 0}, wl::Vec3{-1, 1, 0}}) {
    d.攻击指示器方向控制(dir);
    const wl::Vec3 at = d.FIR攻击指示器->transform().position();
    EXPECT_NEAR(wl::Vec3::Distance(at, centre), d.dir攻击指示器初始偏移, 1e-4f);
    // Its art points along -x, so -x of the indicator is the aimed direction.
    const wl::Vec3 pointing = d.FIR攻击指示器->transform().TransformDirection({-1, 0, 0});
    EXPECT_NEAR(pointing.x, dir.Normalized().x, 1e-4f);
    EXPECT_NEAR(pointing.y, dir.Normalized().y, 1e-4f);
  }
}

TEST_F(PlayerMovementTest, WeaponPictureGoesToOneHand) {
  MakePlayer();
  auto& d = Display();
  const std::string bow = "美术资源/ZBicon/武器/弓/1", sword = "美术资源/ZBicon/武器/剑/1";
  d.更新玩家武器显示(bow, "1002");
  EXPECT_TRUE(d.R_WQ_spr右手武器->enabled());
  EXPECT_FALSE(d.L_WQ_spr左手武器->enabled());
  EXPECT_EQ(d.R_WQ_spr右手武器->sprite, wl::Resources::TryLoad<wl::Texture>(bow));
  // The same player changes from bow to sword, so this also proves that the hand used before is
  // switched off.
  d.更新玩家武器显示(sword, "1001");
  EXPECT_TRUE(d.L_WQ_spr左手武器->enabled());
  EXPECT_FALSE(d.R_WQ_spr右手武器->enabled());
  EXPECT_EQ(d.L_WQ_spr左手武器->sprite, wl::Resources::TryLoad<wl::Texture>(sword));
}

TEST_F(PlayerMovementTest, NothingMovesWhilePaused) {
  MakePlayer();
  Joystick({1, 0});
  Publish(EventName::玩家点击冲刺按钮);
  Step();
  ASSERT_TRUE(Display().is冲刺中);
  const int made = Afterimages();
  wl::Time::SetTimeScale(0);
  Step(120);
  // An equal count also means that no afterimage went back to the pool during the pause.
  EXPECT_EQ(Afterimages(), made);  // a paused dash makes no afterimages
  EXPECT_TRUE(Display().is冲刺中);
  wl::Time::SetTimeScale(1);
  // Lets the dash run out after play resumes, so that the jump part starts from a plain standing
  // state.
  StepUntil([&] { return !Display().is冲刺中; }, 600);

  wl::Time::SetTimeScale(0);
  Publish(EventName::玩家点击跳跃按钮);
  Step(60);
  EXPECT_FLOAT_EQ(BodyHeight(), 0);
  EXPECT_TRUE(Display().isJumpButtonON);  // kept for when play resumes
  wl::Time::SetTimeScale(1);
  Step();
  EXPECT_FALSE(Display().isJumpButtonON);
  EXPECT_EQ(Display().jumpNum几段跳, 2);
}

}  // namespace
}  // namespace combat_test
