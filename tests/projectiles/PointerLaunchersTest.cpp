// The three pointer-driven launchers: the arc lines, the spread gun and the gatling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "projectiles/BulletArc.h"
#include "projectiles/Bullet_Fir.h"
#include "projectiles/WeaponGatling.h"
#include "content/ProjectilePrefabs.h"
#include "tests/projectiles/ProjectileFixture.h"
#include "tests/support/game/GameTest.h"

namespace {

using projectile_test::ProjectileFixture;

// The pool names its objects after this path, which is how ActiveShots recognises a shot.
const std::string kShot = "测试/子弹";

class PointerLaunchersTest : public ProjectileFixture {
 protected:
  void SetUp() override {
    ProjectileFixture::SetUp();
    // The shot is a bare object with no behaviour, so it stays where the launcher put it and does
    // not leave by itself. Counting the active ones therefore gives the number fired.
    wl::Resources::RegisterTemplate(kShot, [] { return wl::GameObject::Create("shot"); });
    RegisterProjectilePrefabs();
    wl::GameObject* cam = wl::GameObject::Create("Main Camera");
    // Screen looks the camera up through Camera::main, which goes by this tag.
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<wl::Camera>()->orthographicSize = 5;
  }
  // The screen point over a world point of the camera above.
  static wl::Vec2 Screen(wl::Vec2 world) { return wl::Camera::main()->WorldToScreenPoint(wl::Vec3(world)).xy(); }

  // Shots handed out so far (the pool names them by path), active ones only.
  static int ActiveShots() {
    int n = 0;
    for (wl::GameObject* g : wl::GameObject::FindGameObjectsWithTag("Untagged"))
      if (g->name() == kShot) ++n;
    return n;
  }
};

TEST_F(PointerLaunchersTest, GatlingPlacesOneShotPerHeldFrameAtItsMuzzleUntilItsAmmunitionRunsOut) {
  wl::GameObject* gun = wl::GameObject::Create("gun");
  auto* gatling = gun->AddComponent<武器加特林>();
  gatling->bullet子弹预制体 = kShot;
  gatling->枪口位置pos = wl::GameObject::Create("muzzle");
  gatling->枪口位置pos->transform().SetPosition({1, 2, 0});
  gatling->Bulletnum = 5;
  PointerMove(Screen({3, 0}));
  Step();
  // The direction is a unit vector from the gun to the pointer, so a pointer 3 units to the right
  // gives 1. Measured from the muzzle at (1, 2) it would slope downwards instead.
  EXPECT_NEAR(gatling->direction.x, 1, 1e-4f);
  PointerButton(0, true);
  Step();
  EXPECT_TRUE(gatling->is开启射击);
  EXPECT_EQ(ActiveShots(), 0);  // the press itself fires nothing
  for (int f = 0; f < 3; ++f) Step();
  EXPECT_EQ(ActiveShots(), 3);
  // Three held frames took three of the five rounds.
  EXPECT_EQ(gatling->Bulletnum, 2);
  PointerButton(0, false);
  // Letting go stops the fire in this very frame, so the count must still be 3 after the frames
  // below.
  Step();
  EXPECT_FALSE(gatling->is开启射击);
  for (int f = 0; f < 3; ++f) Step();
  EXPECT_EQ(ActiveShots(), 3);
  PointerButton(0, true);
  Step();
  // Six held frames meet only two rounds, so the total stops at 5 and the ammunition at 0 without
  // going negative.
  for (int f = 0; f < 6; ++f) Step();
  EXPECT_EQ(ActiveShots(), 5);
  EXPECT_EQ(gatling->Bulletnum, 0);
  for (wl::GameObject* g : wl::GameObject::FindGameObjectsWithTag("Untagged"))
    if (g->name() == kShot) {
      EXPECT_EQ(g->transform().position(), wl::Vec3(1, 2, 0));
    }
}

TEST_F(PointerLaunchersTest, SpreadGunAimsMirrorsAndFiresItsVolleyEachCooldown) {
  wl::GameObject* gun = wl::GameObject::Create("gun");
  // A y scale of 2 instead of 1 shows that mirroring changes the sign but keeps the size.
  gun->transform().SetLocalScale({1, 2, 1});
  wl::GameObject* muzzle = wl::GameObject::Create("Firpos", gun);
  muzzle->transform().SetLocalPosition({0.5f, 0, 0});
  auto* spread = gun->AddComponent<Bullet_Fir子弹发射管理器>();
  spread->bullet子弹预制体 = kShot;
  spread->冷却时间cd = 0.5f;

  PointerMove(Screen({0, 3}));
  Step();
  EXPECT_EQ(spread->flipY, 2);
  EXPECT_NEAR(HeadingOf(*gun), 90, 1e-3f);
  EXPECT_EQ(ActiveShots(), 3);  // the timer starts run out
  // The cooldown of 0.5 s is 30 frames, so 29 more frames fire nothing and the next one brings the
  // second volley of three.
  for (int f = 0; f < 29; ++f) Step();
  EXPECT_EQ(ActiveShots(), 3);
  Step();
  EXPECT_EQ(ActiveShots(), 6);

  // With the pointer on the left the gun is turned half round and would be upside down, so its y
  // scale becomes -2; on the right it is 2 again.
  PointerMove(Screen({-3, 0}));
  Step();
  EXPECT_EQ(gun->transform().localScale().y, -2);
  PointerMove(Screen({3, 1}));
  Step();
  EXPECT_EQ(gun->transform().localScale().y, 2);
}

TEST_F(PointerLaunchersTest, ArcLauncherRedrawsOneLineToEveryListedEnemyOnEachPress) {
  wl::GameObject* caster = wl::GameObject::Create("caster");
  auto* arcs = caster->AddComponent<Bullet电弧>();
  arcs->Firpos = wl::GameObject::Create("Firpos");
  arcs->Firpos->transform().SetPosition({1, 1, 0});
  wl::GameObject* a = Point({4, 1, 0}, "a");
  wl::GameObject* b = Point({-2, 3, 0}, "b");
  arcs->listEnemy = {a, b};

  Step();
  // Without a press no line is made, even though enemies are already listed.
  EXPECT_TRUE(arcs->list_Line显示的电弧.empty());
  PointerButton(0, true);
  Step();
  ASSERT_EQ(arcs->list_Line显示的电弧.size(), 2u);
  std::vector<wl::GameObject*> first;
  // The addresses are copied because the next press replaces the contents of the launcher's list.
  for (auto& line : arcs->list_Line显示的电弧) first.push_back(line.get());
  auto* l0 = first[0]->GetComponent<wl::LineRenderer>();
  EXPECT_EQ(l0->GetPosition(0), wl::Vec3(1, 1, 0));
  EXPECT_EQ(l0->GetPosition(1), wl::Vec3(4, 1, 0));
  EXPECT_EQ(first[1]->GetComponent<wl::LineRenderer>()->GetPosition(1), wl::Vec3(-2, 3, 0));
  // The lines are children of the firing point.
  EXPECT_EQ(first[0]->transform().parent(), &arcs->Firpos->transform());

  // The firing point moves between the presses, so a line left over from the first one would show
  // the old start (1, 1).
  arcs->Firpos->transform().SetPosition({0, 0, 0});
  // The button has to be released for a frame, because the launcher reacts to a new press and not
  // to a held button.
  PointerButton(0, false);
  Step();
  PointerButton(0, true);
  Step();
  ASSERT_EQ(arcs->list_Line显示的电弧.size(), 2u);
  // The list alone would not reveal lines left behind in the scene, so active line objects are
  // counted as well; without the return to the pool there would be four.
  int active = 0;
  for (wl::GameObject* g : wl::GameObject::FindGameObjectsWithTag("Untagged"))
    if (g->GetComponent<wl::LineRenderer>()) ++active;
  EXPECT_EQ(active, 2);  // the earlier lines went back to the pool first
  EXPECT_EQ(arcs->list_Line显示的电弧[0]->GetComponent<wl::LineRenderer>()->GetPosition(0), wl::Vec3(0, 0, 0));
}

}  // namespace
