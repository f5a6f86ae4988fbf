#pragma once
// A fresh engine with empty pools and events, and helpers to place projectiles and read their flight.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "projectiles/BulletMotion.h"

namespace projectile_test {

class ProjectileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    wl::Engine::Get().Reset();
    EventCenter事件监听::GetInstance().ClearAll清空所有事件();
    PoolMgr::GetInstance().ClearAll清空缓存池();
    wl::Random::Seed(7);
  }

  static void Step(int frames = 1) { wl::Engine::Get().RunFrames(frames, 1 / 60.f); }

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
    std::vector<wl::Vec3> out;
    for (int i = 0; i < frames; ++i) {
      Step();
      out.push_back(g.transform().position());
    }
    return out;
  }

  static float AngleOf(wl::Vec2 v) { return std::atan2(v.y, v.x) * wl::kRad2Deg; }
  static float HeadingOf(const wl::GameObject& g) { return AngleOf(g.transform().right().xy()); }
};

}  // namespace projectile_test
