#pragma once
// A fresh engine and the managers cleared the way a scene switch clears them.
#include <gtest/gtest.h>

#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/TimerManager.h"
#include "engine/Engine.h"
#include "world/SceneServices.h"

class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    wl::Engine::Get().Reset();
    ClearSceneServices();
  }
  static void Step(int frames = 1) { wl::Engine::Get().RunFrames(frames, 1 / 60.f); }
};
