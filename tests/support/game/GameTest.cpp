/*
 * Clears the scene services after each engine start, and checks the pools before the engine's own
 * teardown.
 */
#include "tests/support/game/GameTest.h"

#include "core/PoolMgr.h"
#include "world/SceneServices.h"

namespace wl::test {

void GameTest::SetUp() {
  EngineTest::SetUp();
  ClearSceneServices();
}

void GameTest::TearDown() {
  EXPECT_EQ(PoolMgr::GetInstance().Validate(), "");
  EngineTest::TearDown();
}

void GameTest::RestartScene() {
  Restart();
  ClearSceneServices();
}

}  // namespace wl::test
