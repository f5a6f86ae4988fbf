/*
 * Builds on the game test base so that a projectile test can place a bullet or a bare target, run
 * frames, and read back positions and headings in degrees.
 */
#pragma once
// The game test base, and helpers to place projectiles and read their flight.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "projectiles/BulletMotion.h"
#include "tests/support/game/GameTest.h"

namespace projectile_test {

class ProjectileFixture : public wl::test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // A fixed seed makes the random draws of a test repeat from run to run.
    wl::Random::Seed(7);
  }

  // Kind is added last, so the component joins an object that is already placed and turned.
  template <class Kind>
  static Kind* Make(wl::Vec3 at, float angle = 0) {
    wl::GameObject* g = wl::GameObject::Create("bullet");
    g->transform().SetPosition(at);
    BulletMotion::SetAngleZ(g->transform(), angle);
    return g->AddComponent<Kind>();
  }

  static wl::GameObject* Point(wl::Vec3 at, const char* name = "target") {
    wl::GameObject* g = wl::GameObject::Create(name);
    g->transform().SetPosition(at);
    return g;
  }

  // Positions after each of `frames` frames.
  static std::vector<wl::Vec3> Track(const wl::GameObject& g, int frames) {
    // The start position is not recorded: entry 0 is the position after the first step.
    std::vector<wl::Vec3> out;
    for (int i = 0; i < frames; ++i) {
      Step();
      out.push_back(g.transform().position());
    }
    return out;
  }

  // atan2 keeps the quadrant: (0, 1) gives 90 and (-1, 0) gives 180.
  static float AngleOf(wl::Vec2 v) { return std::atan2(v.y, v.x) * wl::kRad2Deg; }
  static float HeadingOf(const wl::GameObject& g) { return AngleOf(g.transform().right().xy()); }
};

}  // namespace projectile_test
