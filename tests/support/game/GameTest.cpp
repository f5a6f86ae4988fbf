#include "tests/support/game/GameTest.h"

#include "world/SceneServices.h"

namespace wl::test {

void GameTest::SetUp() {
  EngineTest::SetUp();
  ClearSceneServices();
}

void GameTest::RestartScene() {
  Restart();
  ClearSceneServices();
}

}  // namespace wl::test
