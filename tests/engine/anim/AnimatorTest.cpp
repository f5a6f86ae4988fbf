/*
 * Takes one object through idle, walk and attack, checking the chosen state and frame after short
 * runs of steps. States are tried in the order added, so idle, which asks for no parameter, is the
 * fallback and must come last.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

using namespace wl;
using AnimatorTest = wl::test::EngineTest;

TEST_F(AnimatorTest, BoolParametersPickTheStateAndFramesAdvanceInGameTime) {
  auto* g = GameObject::Create("hero");
  auto* sprite = g->AddComponent<SpriteRenderer>();
  auto* anim = g->AddComponent<Animator>();
  auto tex = [] { return Texture::Solid(2, 2, 0xffffffffu); };
  // Plays at 10 frames a second without looping, while its parameter is set.
  auto attack = AnimState{"attack", {tex(), tex()}, 10, false, {"isAttck"}};
  auto walk = AnimState{"walk", {tex(), tex(), tex()}, 10, true, {"isMoveing"}};
  auto idle = AnimState{"idle", {tex()}, 1, true, {}};
  anim->AddState(attack);
  anim->AddState(walk);
  anim->AddState(idle);
  Step(2, 0.05f);
  EXPECT_EQ(anim->currentState(), "idle");
  anim->SetBool("isMoveing", true);
  Step(1, 0.05f);
  EXPECT_EQ(anim->currentState(), "walk");
  EXPECT_EQ(sprite->sprite, walk.frames[0]);
  Step(4, 0.05f);  // 0.2 s at 10 fps: two frames on
  EXPECT_EQ(anim->currentFrame(), 2);
  anim->SetBool("isAttck", true);
  // Half a second would cover five frames at this rate, but the state has two, so it stops at
  // index 1.
  Step(10, 0.05f);
  EXPECT_EQ(anim->currentState(), "attack") << "listed first, so it wins over walking";
  EXPECT_EQ(anim->currentFrame(), 1) << "a one-shot state holds its last frame";
  Time::SetTimeScale(0);
  anim->SetBool("isAttck", false);
  // The state is still chosen anew at scale 0; only the frame clock stands still.
  Step(10, 0.05f);
  EXPECT_EQ(anim->currentFrame(), 0) << "paused: the walk restarts but does not advance";
  Time::SetTimeScale(1);
}
